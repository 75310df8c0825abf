#pragma once

namespace kavela {

// Sends the audio libraries' own messages to the debug log instead of stderr: ALSA's lines
// when no sound card answers ("ALSA lib pcm.c: ... Unknown PCM default") and SDL's log. Kept
// on stderr with --verbose, as every debug line. Call before the audio device opens.
void routeAudioLibraryMessages();

}  // namespace kavela

# The game's music and sounds, made at build time from our own scores (assets/sound)
# and synthesiser: score -> MIDI (kavela_scorec) -> fluidsynth -> WAV (kavela_sfx)
# -> oggenc -> ${KAVELA_SOUND_DIR}/<Name>.ogg. Nothing is downloaded.

get_filename_component(KAVELA_SOUND_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
if(NOT KAVELA_SOUND_DIR)
  set(KAVELA_SOUND_DIR "${CMAKE_BINARY_DIR}/assets/sound")
endif()
set(KAVELA_SOUND_WORK "${CMAKE_BINARY_DIR}/sound-work")
file(MAKE_DIRECTORY "${KAVELA_SOUND_DIR}" "${KAVELA_SOUND_WORK}")

add_library(kavela_score STATIC
  ${KAVELA_SOUND_ROOT}/tools/scorec/Score.cpp
  ${KAVELA_SOUND_ROOT}/tools/scorec/Midi.cpp)
target_include_directories(kavela_score PUBLIC ${KAVELA_SOUND_ROOT}/tools/scorec)
add_executable(kavela_scorec ${KAVELA_SOUND_ROOT}/tools/scorec/main.cpp)
target_link_libraries(kavela_scorec PRIVATE kavela_score)

add_library(kavela_sfxlib STATIC
  ${KAVELA_SOUND_ROOT}/tools/sfx/Audio.cpp
  ${KAVELA_SOUND_ROOT}/tools/sfx/Edit.cpp
  ${KAVELA_SOUND_ROOT}/tools/sfx/Synth.cpp)
target_include_directories(kavela_sfxlib PUBLIC ${KAVELA_SOUND_ROOT}/tools/sfx)
add_executable(kavela_sfx ${KAVELA_SOUND_ROOT}/tools/sfx/main.cpp)
target_link_libraries(kavela_sfx PRIVATE kavela_sfxlib)

find_program(KAVELA_FLUIDSYNTH fluidsynth)
if(NOT KAVELA_FLUIDSYNTH)
  message(FATAL_ERROR "fluidsynth not found: install the Debian package 'fluidsynth'")
endif()
find_program(KAVELA_OGGENC oggenc)
if(NOT KAVELA_OGGENC)
  message(FATAL_ERROR "oggenc not found: install the Debian package 'vorbis-tools'")
endif()
# Debian ships the font compressed (.sf3); fluidsynth reads both kinds.
find_file(KAVELA_SOUNDFONT NAMES FluidR3Mono_GM.sf3 FluidR3Mono_GM.sf2
  PATHS /usr/share/sounds/sf3 /usr/share/sounds/sf2 /usr/share/fluidr3mono-gm-soundfont)
if(NOT KAVELA_SOUNDFONT)
  message(FATAL_ERROR "FluidR3Mono_GM soundfont not found: install the Debian package 'fluidr3mono-gm-soundfont'")
endif()

set(KAVELA_SYNTH_GAIN 0.4)
set(KAVELA_SOUND_FILES "")

# Renders a score through fluidsynth (reverb and chorus off, so nothing rings on
# past what the score holds) into ${wav}.
macro(kavela_render_score name repeats tail_beats wav)
  set(_mid "${KAVELA_SOUND_WORK}/${name}.mid")
  set(_render_cmds
    COMMAND kavela_scorec "${KAVELA_SOUND_ROOT}/assets/sound/${name}.score" "${_mid}"
            --repeat ${repeats} --tail-beats ${tail_beats} --length-file "${KAVELA_SOUND_WORK}/${name}.len"
    COMMAND "${KAVELA_FLUIDSYNTH}" -ni -q -F "${wav}" -O float -T wav -r 44100 -R 0 -C 0
            -g ${KAVELA_SYNTH_GAIN} "${KAVELA_SOUNDFONT}" "${_mid}")
endmacro()

function(kavela_encode name)
  cmake_parse_arguments(S "" "" "COMMANDS;DEPENDS" ${ARGN})
  set(ogg "${KAVELA_SOUND_DIR}/${name}.ogg")
  add_custom_command(OUTPUT "${ogg}"
    ${S_COMMANDS}
    COMMAND "${KAVELA_OGGENC}" -Q -q 4 -o "${ogg}" "${KAVELA_SOUND_WORK}/${name}.wav"
    DEPENDS ${S_DEPENDS}
    COMMENT "Making sound ${name}.ogg"
    VERBATIM)
  set(KAVELA_SOUND_FILES ${KAVELA_SOUND_FILES} "${ogg}" PARENT_SCOPE)
endfunction()

# A tune: two passes rendered back to back, the second cut out as a seamless loop.
function(kavela_tune name)
  set(render "${KAVELA_SOUND_WORK}/${name}.render.wav")
  kavela_render_score(${name} 2 8 "${render}")
  kavela_encode(${name}
    COMMANDS ${_render_cmds}
      COMMAND kavela_sfx loop "${render}" "${KAVELA_SOUND_WORK}/${name}.len" "${KAVELA_SOUND_WORK}/${name}.wav"
              --rms -20 --peak -1.5 --fade 0.05
    DEPENDS "${KAVELA_SOUND_ROOT}/assets/sound/${name}.score" kavela_scorec kavela_sfx)
  set(KAVELA_SOUND_FILES ${KAVELA_SOUND_FILES} PARENT_SCOPE)
endfunction()

# A short sound from a score, cut to `seconds` with a fade of `fade` seconds.
function(kavela_scored_sound name seconds fade rms peak)
  set(render "${KAVELA_SOUND_WORK}/${name}.render.wav")
  kavela_render_score(${name} 1 4 "${render}")
  kavela_encode(${name}
    COMMANDS ${_render_cmds}
      COMMAND kavela_sfx trim "${render}" ${seconds} "${KAVELA_SOUND_WORK}/${name}.wav"
              --fade ${fade} --rms ${rms} --peak ${peak}
    DEPENDS "${KAVELA_SOUND_ROOT}/assets/sound/${name}.score" kavela_scorec kavela_sfx)
  set(KAVELA_SOUND_FILES ${KAVELA_SOUND_FILES} PARENT_SCOPE)
endfunction()

# A short sound drawn by kavela_sfx's synthesiser (tools/sfx/Synth.cpp names its voices),
# levelled to `rms` unless its peak would pass `peak` (dB of full scale).
function(kavela_synth_sound name voice rms peak)
  kavela_encode(${name}
    COMMANDS
      COMMAND kavela_sfx synth ${voice} "${KAVELA_SOUND_WORK}/${name}.wav" --rms ${rms} --peak ${peak}
    DEPENDS kavela_sfx)
  set(KAVELA_SOUND_FILES ${KAVELA_SOUND_FILES} PARENT_SCOPE)
endfunction()

kavela_tune(Music02)
kavela_tune(MusicE)
kavela_tune(Music03)
kavela_scored_sound(Start01 0.7 0.25 -18 -3)
# The short sounds sit within a decibel or two of each other (RMS about -19 to -20 dB).
kavela_synth_sound(Select01 pop 0 -9)
kavela_synth_sound(Select02 spring 0 -7)
kavela_synth_sound(Switch01 switch -19.5 -1)
kavela_synth_sound(Shutter shutter -19.5 -1)

add_custom_target(kavela_sounds ALL DEPENDS ${KAVELA_SOUND_FILES})

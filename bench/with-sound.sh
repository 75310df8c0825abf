#!/bin/sh
# Runs a command with a sound device: a private PulseAudio server of its own with a null sink
# (Debian's pulseaudio package), so the game opens real audio on a machine without a sound
# card. Where pulseaudio is missing, or a sound server already answers, the command runs as is.
#   bench/with-sound.sh COMMAND [ARGS...]
if ! command -v pulseaudio >/dev/null 2>&1 || { [ -n "$PULSE_SERVER" ] && pactl info >/dev/null 2>&1; }; then
  exec "$@"
fi
dir=$(mktemp -d /tmp/kavela-sound.XXXXXX)
HOME="$dir" XDG_RUNTIME_DIR="$dir" XDG_CONFIG_HOME="$dir" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
  --disable-shm=yes --use-pid-file=no --log-target=file:"$dir/log" \
  --load="module-null-sink sink_name=bench" \
  --load="module-native-protocol-unix auth-anonymous=1 socket=$dir/native" 2>/dev/null &
server=$!
export PULSE_SERVER="unix:$dir/native" KAVELA_SOUND_SERVER_PID=$server
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
"$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$dir"
exit $status

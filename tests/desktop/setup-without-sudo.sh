#!/bin/sh
# The set-up script, run by a user who is not root and has no sudo, with packages missing:
# it prints the apt-get line to run as root and fails, without trying apt-get itself.
#   setup-without-sudo.sh SETUP_SCRIPT
set -e
script=$1
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
# A machine where nothing is installed, the user is not root and neither sudo nor apt-get runs.
printf '#!/bin/sh\nexit 1\n' > "$bin/dpkg-query"
printf '#!/bin/sh\necho 1000\n' > "$bin/id"
printf '#!/bin/sh\necho "apt-get was run" >&2; exit 99\n' > "$bin/apt-get"
chmod 755 "$bin"/*
for tool in sh grep; do ln -s "$(command -v $tool)" "$bin/$tool"; done
if out=$(PATH="$bin" "$bin/sh" "$script" --tests 2>&1); then
  echo "set-up succeeded without root: $out"; exit 1
fi
echo "$out" | grep -q "^  apt-get update && apt-get install -y --no-install-recommends .*libcli11-dev.*desktop-file-utils appstream python3$" ||
  { echo "no apt-get line to run as root in: $out"; exit 1; }
! echo "$out" | grep -q "apt-get was run" || { echo "apt-get was run: $out"; exit 1; }
echo ok

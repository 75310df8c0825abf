#!/bin/sh
# Checks the desktop entry and the AppStream metainfo with the desktop's own validators
# (desktop-file-utils, appstream), which must say nothing at all: no warning, no hint, not
# even a pedantic one; skipped (77) when they are not installed.
#   validate.sh DESKTOP_FILE METAINFO_FILE
set -e
command -v desktop-file-validate >/dev/null && command -v appstreamcli >/dev/null || { echo "validators missing"; exit 77; }
said=$(desktop-file-validate "$1" 2>&1) || { echo "$said"; exit 1; }
[ -z "$said" ] || { echo "desktop-file-validate: $said"; exit 1; }
said=$(appstreamcli validate --pedantic --no-net --explain "$2" 2>&1) || { echo "$said"; exit 1; }
echo "$said"
! echo "$said" | grep -q '^[EWIP]: ' || { echo "appstreamcli has remarks"; exit 1; }

#!/bin/sh
# Checks the desktop entry and the AppStream metainfo with the desktop's own validators
# (desktop-file-utils, appstream); skipped (77) when they are not installed.
#   validate.sh DESKTOP_FILE METAINFO_FILE
set -e
command -v desktop-file-validate >/dev/null && command -v appstreamcli >/dev/null || { echo "validators missing"; exit 77; }
desktop-file-validate "$1"
appstreamcli validate --no-net --explain "$2"

#!/bin/sh
# Checks the dumps a script wrote against its expectations, one a line:
#   DUMP PATH FIELD VALUE
# PATH is the dot-separated names from the stage down ("main.home.atHome"); FIELD is one of
# the dump's fields of that element (label, x, y, visible, class, frame) or "children" (the
# names of its children, comma-separated). PATH "state" reads the game's state instead, FIELD
# being a dot-separated key in it ("look.wall_01"). '#' starts a comment.
#   check-dumps.sh EXPECTATIONS DIR
expect=$1 dir=$2
failed=0
while read -r dump path field value; do
  case "$dump" in ''|'#'*) continue ;; esac
  actual=$(jq -r --arg path "$path" --arg field "$field" '
    def at($names): reduce ($names | split(".")[]) as $n (.; if . == null then null
                                                          else first(.children[]? | select(.name == $n)) // null end);
    if $path == "state" then .state | getpath($field | split("."))
    else (.tree | at($path)) as $e
      | if $e == null then "no element"
        elif $field == "children" then [$e.children[].name] | join(",")
        else $e[$field] end
    end' "$dir/$dump")
  if [ "$actual" != "$value" ]; then
    echo "$dump: $path $field is $actual, expected $value"
    failed=1
  fi
done < "$expect"
exit $failed

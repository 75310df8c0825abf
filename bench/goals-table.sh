#!/bin/sh
# Prints the goal lines the benchmarks wrote ("goal | goal | figure | met") as one table.
#   bench/goals-table.sh build/release/bench/report.txt
REPORT=${1:?the benchmarks report file}
echo
echo "Every speed goal beside its figure:"
grep '^goal | ' "$REPORT" | awk -F' [|] ' '
  { goal[NR] = $2; fig[NR] = $3; met[NR] = $4; if (length($2) > w) w = length($2); if (length($3) > f) f = length($3) }
  END {
    for (i = 1; i <= NR; i++) printf "  %-*s  %-*s  %s\n", w, goal[i], f, fig[i], met[i]
    n = 0; for (i = 1; i <= NR; i++) if (met[i] != "met") n++
    printf "%d of %d goals met\n", NR - n, NR
  }'

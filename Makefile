# Kavela: `make play` builds and starts the game, `make test` builds and runs every test.
.PHONY: play test install deb setup setup-tests setup-deb release debug bench contact-sheets clean soak fuzz

setup:
	@./scripts/setup-debian.sh

setup-tests:
	@./scripts/setup-debian.sh --tests

setup-deb:
	@./scripts/setup-debian.sh --deb

# The game and its sounds only; the tests build with `make test`.
release: setup
	cmake --preset release
	cmake --build --preset release --target kavela

# The test build, as CI's, makes every compiler warning an error (KAVELA_WERROR=OFF to relax).
KAVELA_WERROR ?= ON
debug: setup-tests
	cmake --preset debug -DKAVELA_WERROR=$(KAVELA_WERROR)
	cmake --build --preset debug

play: release
	./build/release/src/app/kavela $(ARGS)

# Installs the game under PREFIX (default /usr/local), into DESTDIR when set (packaging).
PREFIX ?= /usr/local
install: release
	DESTDIR="$(DESTDIR)" cmake --install build/release --prefix "$(PREFIX)"

# The Debian package, built offline into build/deb/ (dpkg-buildpackage -us -uc -b), and
# lintian's report of it.
deb: setup-deb
	./scripts/build-deb.sh

test: debug
	ctest --preset debug -j $$(nproc)

# Every benchmark (compositing, the game's screens, the dress-up walk, start-up against an
# empty SDL window), then one table of every speed goal beside its figure. Start-up needs a
# display: on CI-like machines it starts its own Xvfb when xvfb-run is there.
bench: release
	cmake --build --preset release --target render_bench dressup_bench screens_bench walk_bench cache_bench side_bench kavela_empty_window tune_latency_bench
	bench/run-all.sh build/release

# Contact sheets of the heroine's art (every frame of every doll layer, the doll in every
# colour variant) into build/contact-sheets/.
contact-sheets: release
	cmake --build --preset release --target kavela-contact-sheet
	./build/release/src/app/kavela-contact-sheet build/contact-sheets

# Long runs of the save and input probes: thousands of killed saves and a million random
# events of play (SOAK_PLAYERS players side by side), under the debug build's sanitizers.
SOAK_PLAYERS ?= 10
SOAK_ENV = LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp KAVELA_ART_DIR=$(CURDIR)/assets/art \
  KAVELA_SOUND_DIR=$(CURDIR)/build/debug/assets/sound SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
soak: debug
	KAVELA_KILL_TRIALS=10000 $(SOAK_ENV) ./build/debug/tests/saves/saves_tests --gtest_filter='SaveKill*'
	@echo "random play: $(SOAK_PLAYERS) players of $$(( 1000000 / $(SOAK_PLAYERS) )) events each, seeds 1 to $(SOAK_PLAYERS)"
	@pids=""; for i in $$(seq 1 $(SOAK_PLAYERS)); do \
	  KAVELA_SEED=$$i KAVELA_RANDOM_EVENTS=$$(( 1000000 / $(SOAK_PLAYERS) )) $(SOAK_ENV) \
	    ./build/debug/tests/saves/random_play_tests > build/debug/soak-play-$$i.log 2>&1 & pids="$$pids $$!"; \
	done; failed=0; for p in $$pids; do wait $$p || failed=1; done; \
	grep -h -A12 "^random play:" build/debug/soak-play-*.log | grep -v "^  \(ticks\|drag\|key\|tap\|text\|deactivation\)"; \
	grep -h "Failure\|ERROR\|runtime error" build/debug/soak-play-*.log | head -20; exit $$failed

# The loaders' fuzz targets under clang's libFuzzer, each for FUZZ_SECONDS (default 60).
# New inputs go to build/fuzz/corpus/, faults to build/fuzz/findings/; copy a finding into
# tests/fuzz/corpus/ so that `make test` replays it.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = record settings layouts script look png
fuzz: setup
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang (apt-get install clang)"; exit 1; }
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKAVELA_FUZZ=ON \
	  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow"
	cmake --build build/fuzz --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@mkdir -p build/fuzz/findings
	@for t in $(FUZZ_TARGETS); do mkdir -p build/fuzz/corpus/$$t; \
	  echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
	  KAVELA_ART_DIR=$(CURDIR)/assets/art ./build/fuzz/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) \
	    -artifact_prefix=build/fuzz/findings/$$t- -print_final_stats=1 build/fuzz/corpus/$$t tests/fuzz/corpus/$$t \
	    > build/fuzz/$$t.log 2>&1; status=$$?; \
	  grep -E "^(stat::number_of_executed_units|stat::new_units_added|==[0-9]+==ERROR|SUMMARY|fuzz invariant)" build/fuzz/$$t.log; \
	  [ $$status -eq 0 ] || { echo "fuzz_$$t found a fault: see build/fuzz/$$t.log"; exit 1; }; \
	done

clean:
	rm -rf build

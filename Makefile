# Kavela: `make play` builds and starts the game, `make test` builds and runs every test.
.PHONY: play test setup release debug bench contact-sheets clean

setup:
	@./scripts/setup-debian.sh

# The game and its sounds only; the tests build with `make test`.
release: setup
	cmake --preset release
	cmake --build --preset release --target kavela

debug: setup
	cmake --preset debug
	cmake --build --preset debug

play: release
	./build/release/src/app/kavela $(ARGS)

test: debug
	ctest --preset debug -j $$(nproc)

# Compositing figures, then start-up against an empty SDL window (needs a display: under
# CI-like machines it starts its own Xvfb when xvfb-run is there).
bench: release
	cmake --build --preset release --target render_bench kavela_empty_window
	./build/release/bench/render_bench
	@if [ -n "$$DISPLAY" ]; then bench/startup.sh build/release; \
	elif command -v xvfb-run >/dev/null; then xvfb-run -a bench/startup.sh build/release; \
	else echo "start-up benchmark skipped: no display and no xvfb-run"; fi

# Contact sheets of the heroine's art (every frame of every doll layer, the doll in every
# colour variant) into build/contact-sheets/.
contact-sheets: release
	cmake --build --preset release --target kavela-contact-sheet
	./build/release/src/app/kavela-contact-sheet build/contact-sheets

clean:
	rm -rf build

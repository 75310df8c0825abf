# Kavela: `make play` builds and starts the game, `make test` builds and runs every test.
.PHONY: play test setup release debug bench clean

setup:
	@./scripts/setup-debian.sh

release: setup
	cmake --preset release
	cmake --build --preset release

debug: setup
	cmake --preset debug
	cmake --build --preset debug

play: release
	./build/release/src/app/kavela $(ARGS)

test: debug
	ctest --preset debug

bench: release
	./build/release/bench/kavela_bench

clean:
	rm -rf build

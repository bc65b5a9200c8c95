# The two ways in: `make play` builds and starts the game, `make test` builds and runs the tests.
JOBS ?= $(shell nproc)

.PHONY: play test deps deps-test bench clean

play: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVORTAN_TESTS=OFF
	cmake --build build -j $(JOBS)
	./build/vortan

test: deps-test
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DVORTAN_SANITIZE=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)

deps:
	@bash scripts/install-deps.sh

deps-test:
	@bash scripts/install-deps.sh --test

bench: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVORTAN_TESTS=OFF
	cmake --build build -j $(JOBS)
	bash bench/run-all.sh build

clean:
	rm -rf build build-test

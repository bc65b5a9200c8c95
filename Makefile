# `make` builds the game, `make play` starts it, `make test` runs every test, `make install`
# installs it (PREFIX, DESTDIR), `make deb` builds the Debian package and `make deb-check` checks
# it. The first four check the Debian packages they need and install the missing ones, except
# inside a package build (DEB_BUILD_OPTIONS or DESTDIR set) or with NO_DEPS=1.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
export VORTAN_NO_DEPS := $(if $(NO_DEPS),1,$(VORTAN_NO_DEPS))

GAME_FLAGS = -DCMAKE_BUILD_TYPE=Release -DVORTAN_TESTS=OFF -DVORTAN_BENCH=OFF \
	-DCMAKE_INSTALL_PREFIX=$(PREFIX)

.PHONY: all play test install deb deb-check deps deps-test deps-deb bench clean

all: deps
	cmake -S . -B build $(GAME_FLAGS)
	cmake --build build -j $(JOBS)

play: all
	./build/vortan

test: deps-test
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DVORTAN_SANITIZE=ON -DVORTAN_BENCH=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)

# cmake --install reads DESTDIR from the environment.
install: all
	cmake --install build --prefix $(PREFIX)

deb: deps-deb
	bash scripts/deb.sh build

deb-check: deb
	bash scripts/deb.sh check

deps:
	@bash scripts/install-deps.sh

deps-test:
	@bash scripts/install-deps.sh --test

deps-deb:
	@bash scripts/install-deps.sh --deb

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVORTAN_TESTS=OFF -DVORTAN_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	bash bench/run-all.sh build-bench

clean:
	rm -rf build build-test build-bench build-deb

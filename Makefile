# `make` builds the game, `make play` starts it, `make test` runs every test, `make install`
# installs it (PREFIX, DESTDIR) and `make uninstall` removes what that put there, `make deb`
# builds the Debian packages and `make deb-check` checks them (building them only when the tree
# changed since), `make web` builds the web edition into build-web/ and `make web-single` into
# the one file build-web-single/vortan.html. They check the Debian packages they need and
# install the missing ones, except inside a package build (DEB_BUILD_OPTIONS or DESTDIR set)
# or with NO_DEPS=1.
JOBS ?= $(shell nproc)
# ctest runs two tests more at a time than there are processors: most script tests wait for a
# game in tmux, a browser or a display for much of their time (on 2 processors the tests take
# about two thirds of the time so).
TEST_JOBS ?= $(shell echo $$(( $(JOBS) + 2 )))
PREFIX ?= /usr/local
export VORTAN_NO_DEPS := $(if $(NO_DEPS),1,$(VORTAN_NO_DEPS))

GAME_FLAGS = -DCMAKE_BUILD_TYPE=Release -DVORTAN_TESTS=OFF -DVORTAN_BENCH=OFF \
	-DCMAKE_INSTALL_PREFIX=$(PREFIX)

# Debian's emcc finds Debian's own acorn module only through NODE_PATH.
EMCC_ENV = NODE_PATH=/usr/share/nodejs
WEB_FLAGS = -DCMAKE_BUILD_TYPE=Release -DVORTAN_TESTS=ON \
	-DVORTAN_GLYPH_GENERATOR=$(CURDIR)/build-host/glyph_table_generator

.PHONY: all play test install uninstall deb deb-check deps deps-test deps-deb deps-web bench clean web \
	web-single web-test-page web-configure node-tests

all: deps
	cmake -S . -B build $(GAME_FLAGS)
	cmake --build build -j $(JOBS)

play: all
	./build/vortan

test: deps-test web-test-page node-tests
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DVORTAN_SANITIZE=ON -DVORTAN_BENCH=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(TEST_JOBS)
	JOBS=$(JOBS) bash bench/fuzz.sh --check

# cmake --install reads DESTDIR from the environment.
install: all
	cmake --install build --prefix $(PREFIX)

# Every file of the last install (build/install_manifest.txt) and the directories it made that
# are empty then; DESTDIR as for the install.
uninstall:
	cmake --build build --target uninstall

deb: deps-deb
	JOBS=$(JOBS) bash scripts/deb.sh build

# Checks the packages that `make deb` built when they are newer than the tree, else builds them.
deb-check: deps-deb
	JOBS=$(JOBS) bash scripts/deb.sh check

# The web edition: build-web/ holds index.html, vortan.js and vortan.wasm, for any static
# web server. The glyph tables come from a tool built natively first (build-host/).
web: web-configure
	$(EMCC_ENV) cmake --build build-emscripten -j $(JOBS) --target vortan_web

# The web edition in one file, build-web-single/vortan.html, which plays when opened from the
# disk (a USB stick, a learning platform) as well as from any web server.
web-single: web-configure
	$(EMCC_ENV) cmake --build build-emscripten -j $(JOBS) --target vortan_web_single

# The pages the browser test drives (build-web-test/ and, in one file, build-web-single-test/),
# which can read their screen as text.
web-test-page: web-configure
	$(EMCC_ENV) cmake --build build-emscripten -j $(JOBS) --target vortan_web_test \
		vortan_web_single_test

# The game's tests that need no device, compiled by em++ for node
# (build-emscripten/tests/node/); after the test page, which builds the same objects.
node-tests: web-test-page
	$(EMCC_ENV) cmake --build build-emscripten -j $(JOBS) --target vortan_tests_node

web-configure: deps-web
	cmake -S tools/glyph_tables -B build-host -DCMAKE_BUILD_TYPE=Release
	cmake --build build-host -j $(JOBS)
	$(EMCC_ENV) emcmake cmake -S . -B build-emscripten $(WEB_FLAGS)

deps:
	@bash scripts/install-deps.sh

deps-test:
	@bash scripts/install-deps.sh --test

deps-web:
	@bash scripts/install-deps.sh --web

deps-deb:
	@bash scripts/install-deps.sh --deb

# deps-test: the browser and its driver, for the web edition's figures.
bench: deps-test web web-test-page
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVORTAN_TESTS=OFF -DVORTAN_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	bash bench/run-all.sh build-bench

clean:
	rm -rf build build-test build-bench build-deb build-host build-emscripten build-web \
	build-web-test build-web-single build-web-single-test

# Dhivoro: `make run` builds and starts the app, `make test` builds and runs every test.
# Both install the Debian packages the build needs first, when any is missing.

# The program alone (run, install, package) and the program with its tests,
# benchmarks and tools for them (test, bench, screenshots) are built in two
# folders, so that neither reconfigures the other.
BUILD_DIR  ?= build
TEST_DIR   ?= build-test
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
PREFIX     ?= /usr/local

# What the program needs to be built and to run (the condensed DejaVu faces
# fit long counts and the narrow date editors).
PACKAGES := cmake g++ make pkg-config ca-certificates tzdata \
	qt6-base-dev qt6-svg-dev qt6-positioning-dev libqt6positioning6-plugins \
	libgl1-mesa-dev libcanberra-dev fonts-dejavu-core fonts-dejavu-extra \
	sound-theme-freedesktop libcanberra-pulse
# A program started without a display gets a virtual one.
DISPLAY_PACKAGES := xvfb xauth
# What `make package` needs besides: the package's dependencies are computed.
PACKAGE_PACKAGES := dpkg-dev file
# What the tests need besides: private Qt headers, the test service's
# certificates, a virtual display and a hand on it, the desktop's validators,
# a session bus of their own for the notification tests, and the packaging
# tests' tools.
TEST_PACKAGES := qt6-base-private-dev openssl $(DISPLAY_PACKAGES) \
	x11-utils xdotool desktop-file-utils appstream dbus $(PACKAGE_PACKAGES)
# `make format` and `make format-check`, over our own sources only.
FORMAT_PACKAGES := clang-format
FORMAT_DIRS     := app solar astro session tapas resources reminder tests bench fuzz packaging
FORMAT_FILES     = $(shell find $(FORMAT_DIRS) -name '*.cpp' -o -name '*.h' | sort)
# The sanitizer build and the fuzz targets each have a build folder of their own.
SANITIZE_DIR  ?= build-sanitize
FUZZ_DIR      ?= build-fuzz
FUZZ_SECONDS  ?= 60
FUZZ_TARGETS  := fuzz_dms fuzz_initext fuzz_geocodeanswer fuzz_queryvalue
FUZZ_PACKAGES := clang libclang-rt-dev llvm
# Any finding ends the test that met it; what is met inside system libraries
# is listed, with its reasons, in tests/sanitizer/SanitizerDefaults.cpp.
# LeakSanitizer's own exit check crashes on this system ("Tracer caught signal
# 11") in Qt test programs that use thread-local storage, after they passed;
# not intercepting __tls_get_addr avoids it and the leak check stays whole.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all deps configure build configure-test build-test run test bench screenshots install package \
	clean test-sanitize fuzz format format-check

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		SUDO=$$( [ "$$(id -u)" -eq 0 ] || echo sudo ); \
		$$SUDO apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=OFF $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Warnings fail the test build (CI), never a person's build of the program.
configure-test: PACKAGES += $(TEST_PACKAGES)
configure-test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=ON -DDHIVORO_WERROR=ON $(CMAKE_ARGS)

build-test: configure-test
	cmake --build $(TEST_DIR) -j $(JOBS)

# Without a display, the virtual one is installed with the rest, in one go.
run: PACKAGES += $(if $(DISPLAY)$(WAYLAND_DISPLAY),,$(DISPLAY_PACKAGES))
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		$(BUILD_DIR)/app/dhivoro; \
	else \
		echo "No display found: starting Dhivoro on a virtual X display (xvfb-run)." && \
		xvfb-run -a $(BUILD_DIR)/app/dhivoro; \
	fi

test: build-test
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build-test
	@for b in $(TEST_DIR)/bench/bench_*; do \
		[ -f "$$b" ] && [ -x "$$b" ] || continue; \
		echo "== $$(basename $$b)"; QT_QPA_PLATFORM=offscreen $$b || exit 1; \
	done

screenshots: build-test
	xvfb-run -a env QT_QPA_PLATFORM=xcb $(TEST_DIR)/tests/app/dhivoro_screenshots docs/screenshots

# Installs under PREFIX (DESTDIR is honoured for staging).
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A Debian package in $(BUILD_DIR), with its dependencies computed.
package: PACKAGES += $(PACKAGE_PACKAGES)
package: build
	cd $(BUILD_DIR) && cpack

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: PACKAGES += $(TEST_PACKAGES)
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDHIVORO_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS, two at a time, from its seed corpus in
# tests/data/fuzz/<target>; new inputs stay in the build folder, and an input
# that breaks a target is kept there as findings/<target>/crash-….
fuzz: PACKAGES += $(TEST_PACKAGES) $(FUZZ_PACKAGES)
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DDHIVORO_FUZZ=ON $(CMAKE_ARGS)
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	@printf '%s\n' $(FUZZ_TARGETS) | xargs -P 2 -I{} sh -c '\
		mkdir -p $(FUZZ_DIR)/corpus/{} $(FUZZ_DIR)/findings/{} && \
		$(FUZZ_DIR)/fuzz/{} -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			-artifact_prefix=$(FUZZ_DIR)/findings/{}/ $(FUZZ_DIR)/corpus/{} tests/data/fuzz/{} \
			>$(FUZZ_DIR)/findings/{}.log 2>&1; \
		status=$$?; grep -E "stat::number_of_executed_units|^==.*ERROR|property broken" $(FUZZ_DIR)/findings/{}.log \
			| sed "s/^/{}: /"; exit $$status'

# Formats the sources in place with .clang-format; nothing else is installed.
format: PACKAGES := $(FORMAT_PACKAGES)
format: deps
	clang-format -i $(FORMAT_FILES)

# Lists every line that `make format` would change, and fails if there is one.
format-check: PACKAGES := $(FORMAT_PACKAGES)
format-check: deps
	clang-format --dry-run -Werror $(FORMAT_FILES)

clean:
	rm -rf $(BUILD_DIR) $(TEST_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)

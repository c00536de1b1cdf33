# Dhivoro: `make run` builds and starts the app, `make test` builds and runs every test.
# Both install the Debian packages the build needs first, when any is missing.

BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
PREFIX     ?= /usr/local

PACKAGES := cmake g++ make pkg-config ca-certificates openssl tzdata \
	qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-positioning-dev libqt6positioning6-plugins \
	libgl1-mesa-dev libcanberra-dev fonts-dejavu-core fonts-dejavu-extra \
	xvfb xauth x11-utils \
	sound-theme-freedesktop libcanberra-pulse \
	desktop-file-utils appstream dpkg-dev file xdotool \
	dbus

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

.PHONY: all deps configure build run test bench screenshots install package clean test-sanitize fuzz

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
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		$(BUILD_DIR)/app/dhivoro; \
	else \
		echo "No display found: starting Dhivoro on a virtual X display (xvfb-run)."; \
		xvfb-run -a $(BUILD_DIR)/app/dhivoro; \
	fi

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do \
		[ -f "$$b" ] && [ -x "$$b" ] || continue; \
		echo "== $$(basename $$b)"; QT_QPA_PLATFORM=offscreen $$b || exit 1; \
	done

screenshots: build
	xvfb-run -a env QT_QPA_PLATFORM=xcb $(BUILD_DIR)/tests/app/dhivoro_screenshots docs/screenshots

# Installs under PREFIX (DESTDIR is honoured for staging).
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A Debian package in $(BUILD_DIR), with its dependencies computed.
package: build
	cd $(BUILD_DIR) && cpack

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDHIVORO_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS, two at a time, from its seed corpus in
# tests/data/fuzz/<target>; new inputs stay in the build folder, and an input
# that breaks a target is kept there as findings/<target>/crash-….
fuzz: PACKAGES += $(FUZZ_PACKAGES)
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

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)

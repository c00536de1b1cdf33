# Dhivoro: `make run` builds and starts the app, `make test` builds and runs every test.
# Both install the Debian packages the build needs first, when any is missing.

BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
PREFIX     ?= /usr/local

PACKAGES := cmake g++ make pkg-config ca-certificates openssl \
	qt6-base-dev qt6-svg-dev qt6-positioning-dev libqt6positioning6-plugins \
	libgl1-mesa-dev libcurl4-openssl-dev libcanberra-dev fonts-dejavu-core fonts-dejavu-extra \
	xvfb xauth x11-utils \
	sound-theme-freedesktop libcanberra-pulse \
	desktop-file-utils appstream dpkg-dev file xdotool

.PHONY: all deps configure build run test bench screenshots install package clean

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

clean:
	rm -rf $(BUILD_DIR)

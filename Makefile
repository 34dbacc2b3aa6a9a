# The two commands of the README, plus helpers. Each one installs what is missing first.
BUILD_DIR ?= build
PRESET ?= default

.PHONY: all deps configure build test run demo report bench format clean fuzz test-sanitized pictures-sheet screenshots package

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest -j2 --output-on-failure --timeout 300

run: build
	@bash scripts/run.sh $(BUILD_DIR)

demo: build
	@bash scripts/demo.sh $(BUILD_DIR)

# The Debian package in build-package/, built for /usr with the distribution's hardening and
# checked by lintian (any error fails).
package:
	@bash scripts/package.sh

# The command line's report of the demo data (the demo's unknown player makes it exit 1).
report: build
	@bash scripts/report.sh $(BUILD_DIR) || true

# The whole suite under the address and undefined-behaviour sanitizers.
test-sanitized: deps
	@cmake --preset sanitized >/dev/null
	@cmake --build build-sanitized
	@cd build-sanitized && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp QT_QPA_PLATFORM=offscreen ctest -j2 --output-on-failure --timeout 600

# Every libFuzzer target for FUZZ_SECONDS each (default a minute); not part of "make test".
FUZZ_SECONDS ?= 60
fuzz:
	@bash scripts/install-deps.sh fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build build-fuzz
	@bash scripts/fuzz.sh build-fuzz $(FUZZ_SECONDS)

# The windows with the demo data, rendered under Xvfb into build/screenshots/*.png.
screenshots: build
	@xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb $(BUILD_DIR)/bin/tallvik_screenshots $(BUILD_DIR)/screenshots
	@xvfb-run -a -s "-screen 0 1600x1000x24" env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 $(BUILD_DIR)/bin/tallvik_screenshots $(BUILD_DIR)/screenshots --scaled

# Every picture of the catalogue on one labelled sheet: build/pictures-sheet.png.
pictures-sheet: configure
	@cmake --build $(BUILD_DIR) --target pictures-sheet

bench: build
	@$(BUILD_DIR)/bin/tallvik_bench
	@$(BUILD_DIR)/bin/tallvik_window_bench

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR) build-sanitized build-fuzz build-package

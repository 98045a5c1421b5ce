# Two entry points: `make run` (set up, build, run on the shipped data) and `make test`
# (set up, build, run the whole suite headless). Both install missing Debian packages first.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
DEB_PACKAGES := cmake g++ make pkg-config qt6-base-dev libgl1-mesa-dev \
  libgtest-dev libgmock-dev libbenchmark-dev poppler-utils fonts-liberation fonts-dejavu-core \
  clang libclang-rt-14-dev libzip-dev desktop-file-utils libssl-dev openssl zip qt6-translations-l10n
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build run test plain-test san-build bench fuzz fuzz-build fuzz-smoke fuzz-run fuzz-seeds sanitized-test screenshots \
  clean installer package package-deps

all: build

# $(call install_missing,PACKAGES): installs those of the Debian packages that are not installed yet.
define install_missing
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install_missing,$(DEB_PACKAGES))

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	cd $(BUILD) && ./CaminalWindows18_19

# The whole suite runs over a tree of its own built with AddressSanitizer + UndefinedBehaviorSanitizer
# (-O1, line tables only, to keep the build short); `make run` and `make bench` use the plain tree.
SAN_BUILD ?= $(BUILD)-san

san-build: deps
	@[ -f $(SAN_BUILD)/CMakeCache.txt ] || cmake -S . -B $(SAN_BUILD) -DCAMINAL_SANITIZE=ON \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" >/dev/null
	cmake --build $(SAN_BUILD) -j$(JOBS)

test: san-build fuzz-smoke
	cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# The same suite over the plain tree.
plain-test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

bench: build
	cmake --build $(BUILD) --target benchmarks -j$(JOBS)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ./bench/caminal_bench

# The self-installing file: build/instalador (the installer + the program, its data folder and icon).
installer: configure
	cmake --build $(BUILD) --target installer -j$(JOBS)
	@echo "Installer: $(BUILD)/instalador"

# The Debian package, checked with lintian and appstreamcli.
PACKAGE_TOOLS := dpkg-dev lintian appstream desktop-file-utils file
package-deps:
	$(call install_missing,$(PACKAGE_TOOLS))

package: build package-deps
	cd $(BUILD) && rm -f caminal_*.deb && cpack -G DEB
	appstreamcli validate --no-net packaging/es.caminal.Caminal1819.metainfo.xml
	desktop-file-validate packaging/es.caminal.Caminal1819.desktop
	lintian --fail-on error $(BUILD)/caminal_*.deb
	@echo "Package: $$(ls $(BUILD)/caminal_*.deb)"

# libFuzzer targets, built with clang and AddressSanitizer + UndefinedBehaviorSanitizer in a build
# folder of their own, with the suites of the plain code over the same instrumented library.
# `make test` runs each fuzz target briefly from seeds made of the shipped data files;
# `make sanitized-test` runs the sanitized suites; `make fuzz FUZZ_SECONDS=600` for long runs.
FUZZ_BUILD ?= $(BUILD)-fuzz
FUZZ_SECONDS ?= 60

fuzz-build: deps
	@if command -v clang++ >/dev/null 2>&1; then \
	  [ -f $(FUZZ_BUILD)/CMakeCache.txt ] || CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCAMINAL_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null; \
	  cmake --build $(FUZZ_BUILD) --target fuzzers -j$(JOBS); \
	else echo "clang is not available: fuzz targets skipped"; fi

# The data-layer suites (catalog, questionnaires) under the sanitizers, over the fuzz tree's
# instrumented library.
sanitized-test: fuzz-build
	@[ -f $(FUZZ_BUILD)/CTestTestfile.cmake ] || exit 0; \
	cmake --build $(FUZZ_BUILD) --target sanitized_tests -j$(JOBS) && \
	cd $(FUZZ_BUILD) && QT_QPA_PLATFORM=offscreen ctest -L sanitized --output-on-failure -j$(JOBS)

fuzz: fuzz-build
	@$(MAKE) --no-print-directory fuzz-run FUZZ_SECONDS=$(FUZZ_SECONDS)

fuzz-smoke: fuzz-build
	@$(MAKE) --no-print-directory fuzz-run FUZZ_SECONDS=$${FUZZ_SMOKE_SECONDS:-8}

# Seeds: the shipped files. The topic-file target takes a first byte choosing the file to damage
# (its line in fuzz/topic_files.txt), then the file.
fuzz-seeds:
	@[ -d $(FUZZ_BUILD)/caminal18_19 ] || exit 0; \
	data=$(FUZZ_BUILD)/caminal18_19; \
	mkdir -p $(FUZZ_BUILD)/corpus/fuzz_topic_files $(FUZZ_BUILD)/corpus/fuzz_list_readers \
	  $(FUZZ_BUILD)/corpus/fuzz_text_functions $(FUZZ_BUILD)/corpus/fuzz_region_grid; \
	i=0; while read -r name; do \
	  [ -n "$$name" ] || continue; \
	  seed=$(FUZZ_BUILD)/corpus/fuzz_topic_files/shipped_$$(echo $$name | tr / _); \
	  printf "\\$$(printf %03o $$i)" > $$seed; cat $$data/$$name >> $$seed; i=$$((i + 1)); \
	done < fuzz/topic_files.txt; \
	for f in $$data/cas/* $$data/*; do \
	  [ -f "$$f" ] || continue; \
	  case "$$(basename $$f)" in *.bmp|*.DXG|*.wav|mapa*|puntos3|parte|suelo|marco*|chica*|heli*|rotulon*|imagen) continue;; esac; \
	  cp -n $$f $(FUZZ_BUILD)/corpus/fuzz_list_readers/shipped_$$(basename $$f); \
	  cp -n $$f $(FUZZ_BUILD)/corpus/fuzz_text_functions/shipped_$$(basename $$f); \
	done; \
	cp -n $$data/puntos3 $(FUZZ_BUILD)/corpus/fuzz_region_grid/shipped_puntos3

fuzz-run: fuzz-seeds
	@[ -d $(FUZZ_BUILD)/fuzz ] || exit 0; \
	for f in $(FUZZ_BUILD)/fuzz/fuzz_*; do \
	  [ -x "$$f" ] || continue; \
	  corpus=$(FUZZ_BUILD)/corpus/$$(basename $$f); mkdir -p $$corpus; cp -n fuzz/corpus/* $$corpus/ 2>/dev/null; \
	  maxlen=$$(find $$corpus -type f -printf '%s\n' | sort -n | tail -1); maxlen=$$((maxlen + 256)); \
	  [ $$maxlen -ge 8192 ] || maxlen=8192; \
	  echo "fuzzing $$(basename $$f) for $(FUZZ_SECONDS) s"; \
	  QT_QPA_PLATFORM=offscreen "$$f" -max_total_time=$(FUZZ_SECONDS) -max_len=$$maxlen -len_control=0 \
	    -print_final_stats=0 $$corpus >$(FUZZ_BUILD)/$$(basename $$f).log 2>&1 \
	    || { tail -40 $(FUZZ_BUILD)/$$(basename $$f).log; exit 1; }; \
	done

screenshots: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest -L screenshots --output-on-failure
	cmake --build $(BUILD) --target arttool -j$(JOBS)
	@rm -rf $(BUILD)/art-rerun && mkdir -p $(BUILD)/art-rerun $(BUILD)/screenshots
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/art/arttool --out $(BUILD)/art-rerun --sheet $(BUILD)/screenshots/art_contact_sheet.png
	@echo "Screenshots are in $(BUILD)/screenshots"

clean:
	rm -rf $(BUILD) $(BUILD)-fuzz $(SAN_BUILD)

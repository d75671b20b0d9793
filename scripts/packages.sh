# The Debian packages of each use, sourced by the set-up scripts.
# Building and playing the game (scripts/play.sh): nothing of the tests.
BUILD_PACKAGES=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig1-dev
  nlohmann-json3-dev librsvg2-dev libcairo2-dev libglm-dev fonts-wqy-microhei)
# The tests, benchmarks and CI checks (scripts/test.sh, .ci/run): window tests under a bare X server,
# the format check.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth clang-format-14)
# Only the fuzz step (scripts/fuzz.sh): a clang with libFuzzer that compiles the game's C++20.
FUZZ_PACKAGES=(clang-16 libclang-rt-16-dev)
# Only the Debian package (scripts/package.sh): CPack finds the libraries' packages with dpkg-shlibdeps.
PACKAGE_PACKAGES=(dpkg-dev file)

# The Debian packages of each use, sourced by the set-up scripts.
BUILD_PACKAGES=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev librsvg2-dev libcairo2-dev libglm-dev fonts-wqy-microhei)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth)
# Only the fuzz step (scripts/fuzz.sh): a clang with libFuzzer that compiles the game's C++20.
FUZZ_PACKAGES=(clang-16 libclang-rt-16-dev)

// The disk cache of rasterised pictures: what is written reads back, and an entry that is damaged,
// cut short or made for another picture is never used but made again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/sdl/RasterCache.h"
#include "platform/sdl/RasterWorkers.h"

namespace {

namespace fs = std::filesystem;
using platform::ArgbImage;
using platform::RasterCache;
using platform::RasterKey;

// Exercises cached raster entries from their bytes up to the workers that use them. An entry
// decodes under the key it was encoded with, and the workers answer a job from the cache or
// rasterise the file and store the result. Damage and changed pictures therefore show up as a
// result not taken from the cache, never as wrong pixels. The final test sets file times by hand
// to check which entries pruning keeps. Tests work in a folder of their own, removed afterwards.
class RasterCacheTest : public ::testing::Test {
 protected:
  RasterCacheTest() {
    // Process id and test name together keep tests that run at the same time out of each other's
    // folders.
    dir = fs::temp_directory_path() / ("dollhouse-raster-cache-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same id and name may have left, since the tests
    // count on an empty cache.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~RasterCacheTest() override { fs::remove_all(dir); }

  // Writes the same path each time, so a second call changes the picture without changing its
  // name.
  fs::path writePicture(const std::string& fill) {
    fs::path file = dir / "picture.svg";
    std::ofstream(file)
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"4\"><rect width=\"8\" "
           "height=\"4\" fill=\""
        << fill << "\"/></svg>";
    return file;
  }
  static std::vector<uint8_t> readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void writeAll(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  fs::path dir;
};

ArgbImage image(int w, int h) {
  ArgbImage out{w, h, std::vector<uint32_t>(size_t(w) * size_t(h))};
  // The odd multiplier gives different low 24 bits to each pixel of an image this small, so
  // shifted or swapped pixels show up; the top byte keeps them opaque.
  for (size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] = 0xff000000u | uint32_t(i * 2654435761u);
  return out;
}

TEST_F(RasterCacheTest, EncodedEntriesReadBackOnlyWholeAndForTheirOwnKey) {
  RasterKey key{0x1234, {16, 8}, {0, 0}, {16, 8}, 1.5f};
  ArgbImage pixels = image(16, 8);
  std::vector<uint8_t> bytes = platform::encodeRasterFile(key, pixels);
  auto back = platform::decodeRasterFile(bytes, key);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels, pixels.pixels);

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    RasterKey key;
  };
  auto flipped = [&](size_t at) {
    // Works on a copy, so the original bytes stay whole for the cases that vary the key.
    auto b = bytes;
    b[at] ^= 0x40;
    return b;
  };
  // Each copy differs from the right key in one field and is paired with undamaged bytes, so the
  // key alone must cause the refusal.
  RasterKey otherContent = key, otherScale = key, otherTile = key;
  otherContent.content = 0x1235;
  otherScale.scale = 1.0f;
  otherTile.offset = {8, 0};
  std::vector<Case> cases = {
      {"empty", {}, key},
      {"cut short", std::vector<uint8_t>(bytes.begin(), bytes.end() - 1), key},
      {"one byte more",
       [&] {
         auto b = bytes;
         b.push_back(0);
         return b;
       }(),
       key},
      {"a pixel changed", flipped(bytes.size() - 5), key},
      {"the size field changed", flipped(8 + 4 + 8 + 8 * 4 + 4), key},
      {"the magic changed", flipped(0), key},
      {"another picture's content", bytes, otherContent},
      {"another scale", bytes, otherScale},
      {"another tile", bytes, otherTile},
  };
  for (const Case& c : cases) EXPECT_FALSE(platform::decodeRasterFile(c.bytes, c.key)) << c.what;
}

TEST_F(RasterCacheTest, WorkersReadTheCacheAndRebuildDamagedOrStaleEntries) {
  RasterCache cache(dir / "cache");
  fs::path file = writePicture("#ff0000");
  platform::RasterJob job{file, {8, 4}, {0, 0}, {8, 4}, 1};

  platform::RasterResult first = platform::RasterWorkers::run(cache, job);
  ASSERT_TRUE(first.image) << first.error;
  EXPECT_FALSE(first.fromCache);
  EXPECT_TRUE(first.opaque);
  EXPECT_EQ(first.image->pixels[0], 0xffff0000u);
  platform::RasterResult second = platform::RasterWorkers::run(cache, job);
  EXPECT_TRUE(second.fromCache);
  EXPECT_EQ(second.image->pixels, first.image->pixels);

  // A damaged entry: made afresh, the same pixels, and written back whole.
  std::vector<fs::path> entries(fs::directory_iterator(dir / "cache"), fs::directory_iterator());
  // Also shows that the second run added no entry, and that the one damaged below is the one the
  // job uses.
  ASSERT_EQ(entries.size(), 1u);
  std::vector<uint8_t> bytes = readAll(entries[0]);
  // The length stays the same, so the file's size alone cannot give the damage away.
  bytes[bytes.size() - 3] ^= 0xff;
  writeAll(entries[0], bytes);
  platform::RasterResult damaged = platform::RasterWorkers::run(cache, job);
  EXPECT_FALSE(damaged.fromCache);
  EXPECT_EQ(damaged.image->pixels, first.image->pixels);
  // Coming from the cache again proves that the rebuilt entry replaced the damaged one.
  EXPECT_TRUE(platform::RasterWorkers::run(cache, job).fromCache);

  // The picture changed under the same name: the old entry is not used.
  writePicture("#0000ff");
  platform::RasterResult changed = platform::RasterWorkers::run(cache, job);
  // Path, picture size and even file length are unchanged, as both colours have seven characters;
  // the difference is in the content.
  EXPECT_FALSE(changed.fromCache);
  EXPECT_EQ(changed.image->pixels[0], 0xff0000ffu);
}

TEST_F(RasterCacheTest, WorkersHandInEveryJobCancelledOrNot) {
  RasterCache cache(dir / "cache");
  fs::path file = writePicture("#00ff00");
  // Declared after the cache it works with, so it is destroyed first.
  platform::RasterWorkers workers(cache, 2);
  std::vector<platform::RasterWorkers::Ticket> tickets;
  for (int i = 0; i < 20; ++i)
    tickets.push_back(workers.submit({file, {8 + i, 4}, {0, 0}, {8 + i, 4}, 1}, i % 3 == 0));
  // Cancelling does not void the ticket: taking it below must still give a picture, 13 pixels
  // wide.
  workers.cancel(tickets[5]);
  workers.hurry(tickets[19]);
  for (int i = 0; i < 20; ++i) {
    platform::RasterResult r = workers.take(tickets[size_t(i)]);
    ASSERT_TRUE(r.image) << i;
    // Each job has its own width, so a result handed to the wrong ticket would be noticed.
    EXPECT_EQ(r.image->width, 8 + i);
  }
  // A file that is not there: a reason, no pixels, nothing cached.
  platform::RasterResult missing =
      workers.take(workers.submit({dir / "none.svg", {4, 4}, {0, 0}, {4, 4}, 1}, true));
  EXPECT_FALSE(missing.image);
  EXPECT_FALSE(missing.error.empty());
}

}  // namespace

TEST_F(RasterCacheTest, PruningDropsTheLeastRecentlyUsedEntriesAndDeadPiecesButNothingElse) {
  // The cache uses the test folder itself, so the stray files below lie right beside its entries.
  RasterCache cache(dir);
  std::vector<RasterKey> keys;
  for (int i = 0; i < 4; ++i) {
    // Equal picture sizes make equal entries, so a budget in bytes can be read as a number of
    // entries.
    keys.push_back(RasterKey{uint64_t(100 + i), {16, 16}, {0, 0}, {16, 16}, 1});
    ASSERT_TRUE(cache.write(keys.back(), image(16, 16)));
    // Entry i was last used 4 - i hours ago.
    fs::last_write_time(cache.fileOf(keys.back()),
                        fs::file_time_type::clock::now() - std::chrono::hours(4 - i));
  }
  // Reading counts as use: entry 0 moves from four hours ago to now, which leaves entries 1 and 2
  // as the oldest.
  ASSERT_TRUE(cache.read(keys[0]));  // the oldest is used now, so it stays
  fs::path leftover = dir / "0123456789abcdef.raster.part7-1";
  writeAll(leftover, {1, 2, 3});
  fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::hours(1));
  fs::path foreign = dir / "notes.txt";
  writeAll(foreign, std::vector<uint8_t>(5000, 7));

  // Measured before pruning; the budget below is then exactly two entries, room for 0 and 3.
  uint64_t entryBytes = fs::file_size(cache.fileOf(keys[0]));
  uint64_t removed = cache.prune(2 * entryBytes);

  // Entries 1 and 2 plus the 3 bytes of the leftover piece; the foreign file's 5000 bytes are not
  // part of it.
  EXPECT_EQ(removed, 2 * entryBytes + 3);
  EXPECT_TRUE(cache.read(keys[0]));
  EXPECT_FALSE(cache.read(keys[1]));
  EXPECT_FALSE(cache.read(keys[2]));
  EXPECT_TRUE(cache.read(keys[3]));
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_TRUE(fs::exists(foreign));
  // A cache exactly at its limit is not over it, so a second pass removes nothing.
  EXPECT_EQ(cache.prune(2 * entryBytes), 0u);
}

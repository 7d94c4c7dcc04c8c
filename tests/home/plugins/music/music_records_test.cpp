// The receiver's checks of the player's records and of the album art they carry: what another process
// sends is taken only when every size in it agrees.

#include "home/plugins/music/music_records.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "home/plugins/music/album_art.h"
#include "platform/graphics/bitmap.h"

namespace home {
namespace {

using platform::E_FAIL;
using platform::E_INVALIDARG;
using platform::S_OK;

// The tests build records and art blocks as raw bytes, put one size or field out of step at a
// time, and check whether the readers and CreateAlbumArtBitmap take the result. ArtShape's
// defaults describe a block that is accepted, 2 x 2 pixels at 4 bytes, so 16 bytes, and a case
// names just what it changes. ArtBlock turns a shape into bytes, and RecordBytes joins such a
// block to a record and cuts the whole to a chosen length. The size an image claims and the bytes
// it carries are separate fields so that they can disagree.
struct ArtShape {
  std::int32_t width = 2;
  std::int32_t height = -2;
  std::uint16_t bits = 32;
  std::uint32_t compression = platform::BI_RGB;
  std::uint32_t image_size = 16;
  std::uint32_t pixel_bytes = 16;
};

// The block's length follows pixel_bytes while the header's image size follows image_size. With an
// image_size of 20 and 16 bytes of pixels, the block claims 4 bytes more than it carries.
std::vector<std::byte> ArtBlock(const ArtShape& shape) {
  media::AlbumArtBlockHead head;
  head.length = shape.pixel_bytes + media::kAlbumArtOverhead;
  head.description.dsBmih.biSize = sizeof(platform::BITMAPINFOHEADER);
  head.description.dsBmih.biWidth = shape.width;
  head.description.dsBmih.biHeight = shape.height;
  head.description.dsBmih.biPlanes = 1;
  head.description.dsBmih.biBitCount = shape.bits;
  head.description.dsBmih.biCompression = shape.compression;
  head.description.dsBmih.biSizeImage = shape.image_size;
  std::vector<std::byte> block(head.length, std::byte{0x5A});
  std::memcpy(block.data(), &head, sizeof(head));
  // The trailer is the end of the block and is zeroed last, over the filler that stands for the
  // pixels.
  std::memset(block.data() + block.size() - media::kAlbumArtTrailerSize, 0, media::kAlbumArtTrailerSize);
  return block;
}

// The final resize gives the bytes their exact length: a smaller size cuts the art or the record
// itself, a larger one adds zeros. The header's size is left as the caller set it, so it can be
// made to agree or not.
template <typename Record>
std::vector<std::byte> RecordBytes(const Record& record, const std::vector<std::byte>& art, std::size_t size) {
  std::vector<std::byte> bytes(sizeof(Record));
  std::memcpy(bytes.data(), &record, sizeof(Record));
  bytes.insert(bytes.end(), art.begin(), art.end());
  bytes.resize(size);
  return bytes;
}

// A playing state for track 1 of 3. The header's size is not filled in; each test sets it to suit
// its case.
media::MediaStateRecord StateWithTitle(std::uint32_t has_art) {
  media::MediaStateRecord state;
  state.header.kind = media::MediaRecordKind::MEDIA_REC_STATE;
  state.play_state = media::MediaPlayState::MEDIA_STATE_PLAYING;
  state.current_index = 1;
  state.playlist_count = 3;
  state.info.index = 1;
  state.info.has_art = has_art;
  // A title that fills its field: the receiver cuts it at the field's last character.
  for (char16_t& c : state.info.title) {
    c = u'x';
  }
  return state;
}

TEST(MusicRecordsTest, SizesAndArtFieldsDecideWhatIsTaken) {
  const std::vector<std::byte> art = ArtBlock({});
  const std::size_t item = sizeof(media::MediaItemRecord);
  const std::size_t state = sizeof(media::MediaStateRecord);
  // The expected change is compared only when the result is S_OK, so the refused cases leave it
  // empty.
  struct Case {
    const char* what;
    bool is_state;
    std::uint32_t has_art;
    std::size_t size;
    platform::HRESULT result;
    ArtChange change;
  };
  // Sizes that do not fit give E_INVALIDARG, while art behind a record that says it has none gives
  // E_FAIL. Cutting 4 bytes off the art makes its own length disagree with what arrived. A bare
  // state tells two things apart: with has_art set the old art is kept, without it the art is
  // dropped.
  const Case cases[] = {
      {"item without art", false, 0, item, S_OK, ArtChange::kDrop},
      {"item with art", false, 1, item + art.size(), S_OK, ArtChange::kReplace},
      {"item one byte short of art", false, 1, item + media::kAlbumArtOverhead - 1, E_INVALIDARG, {}},
      {"item with art it denies", false, 0, item + media::kAlbumArtOverhead, E_FAIL, {}},
      {"item whose art length disagrees", false, 1, item + art.size() - 4, E_INVALIDARG, {}},
      {"short item", false, 0, item - 1, E_INVALIDARG, {}},
      {"state keeping its art", true, 1, state, S_OK, ArtChange::kKeep},
      {"state dropping its art", true, 0, state, S_OK, ArtChange::kDrop},
      {"state with art", true, 1, state + art.size(), S_OK, ArtChange::kReplace},
      {"state of eight bytes", true, 0, sizeof(media::MediaRecordHeader), E_INVALIDARG, {}},
      {"state one byte short of art", true, 1, state + media::kAlbumArtOverhead - 1, E_INVALIDARG, {}},
      {"state with art it denies", true, 0, state + art.size(), E_FAIL, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.is_state) {
      media::MediaStateRecord record = StateWithTitle(c.has_art);
      // The header agrees with the bytes in every case, so the result comes from the checks on the
      // record and its art.
      record.header.size = static_cast<std::uint32_t>(c.size);
      const std::vector<std::byte> bytes = RecordBytes(record, art, c.size);
      ReceivedState received;
      ASSERT_EQ(ReadStateRecord(bytes, &received), c.result);
      if (c.result == S_OK) {
        EXPECT_EQ(received.item.art_change, c.change);
        // The title fills its field without a terminator, so one character is given up and the
        // rest is kept.
        EXPECT_EQ(received.item.track.title.size(), media::kTitleChars - 1);
        EXPECT_EQ(received.playlist_count, 3);
      }
    } else {
      media::MediaItemRecord record;
      record.header = {static_cast<std::uint32_t>(c.size), media::MediaRecordKind::MEDIA_REC_ITEM};
      record.info.has_art = c.has_art;
      const std::vector<std::byte> bytes = RecordBytes(record, art, c.size);
      ReceivedItem received;
      ASSERT_EQ(ReadItemRecord(bytes, &received), c.result);
      if (c.result == S_OK) {
        EXPECT_EQ(received.art_change, c.change);
        // The art is handed on as the whole block, with its head and trailer, not as pixels alone.
        EXPECT_EQ(received.art.size(), c.change == ArtChange::kReplace ? art.size() : 0u);
      }
    }
  }
}

TEST(MusicRecordsTest, AHeaderThatDisagreesAndAnUnknownCountAreRefusedOrZero) {
  media::MediaStateRecord record = StateWithTitle(0);
  // The header claims one byte more than is passed in.
  record.header.size = sizeof(record) + 1;
  std::vector<std::byte> bytes = RecordBytes(record, {}, sizeof(record));
  media::MediaRecordKind kind{};
  EXPECT_EQ(ReadRecordKind(bytes, &kind), E_INVALIDARG);
  // Four bytes are less than a header, so there is no kind to read.
  EXPECT_EQ(ReadRecordKind(std::span(bytes).first(4), &kind), E_INVALIDARG);

  record.header.size = sizeof(record);
  // The player's unknown count is not an error: the record is taken and the count becomes 0.
  record.playlist_count = -1;
  bytes = RecordBytes(record, {}, sizeof(record));
  ASSERT_EQ(ReadRecordKind(bytes, &kind), S_OK);
  EXPECT_EQ(kind, media::MediaRecordKind::MEDIA_REC_STATE);
  ReceivedState received;
  ASSERT_EQ(ReadStateRecord(bytes, &received), S_OK);
  EXPECT_EQ(received.playlist_count, 0);
}

TEST(AlbumArtTest, OnlyASaneBlockBecomesABitmap) {
  struct Case {
    const char* what;
    ArtShape shape;
    bool made;
  };
  // At 24 bits a row of 2 pixels takes 6 bytes and is padded to 8, so two rows again make 16. At 8
  // bits the rows are padded to 4 and the 8 bytes are right, so that block is refused for its
  // missing palette. 4096 x 4096 pixels would need 64 MiB at 32 bits. INT32_MIN has no positive
  // counterpart, so turning it into a row count would overflow.
  const Case cases[] = {
      {"2 x 2 at 32 bits", {}, true},
      {"bottom-up rows", {.height = 2}, true},
      {"24 bits, rows padded", {.bits = 24, .image_size = 16, .pixel_bytes = 16}, true},
      {"more pixels than the bitmap holds", {.width = 1, .height = 1, .image_size = 4096, .pixel_bytes = 4096}, true},
      {"fewer pixels than its rows", {.image_size = 12, .pixel_bytes = 12}, false},
      {"a palette it does not carry", {.bits = 8, .image_size = 8, .pixel_bytes = 8}, false},
      {"no width", {.width = 0}, false},
      {"no height", {.height = 0}, false},
      {"too large to take", {.width = 4096, .height = 4096}, false},
      {"the widest height", {.height = INT32_MIN}, false},
      {"a length that is not its image size", {.image_size = 20}, false},
      {"a compression it cannot draw", {.compression = 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const framework::ScopedBitmap bitmap = CreateAlbumArtBitmap(ArtBlock(c.shape));
    EXPECT_EQ(static_cast<bool>(bitmap), c.made);
    if (bitmap) {
      // The size is read back from the bitmap itself, which shows it was made in the block's
      // width. A result of 0 would mean that nothing was described.
      platform::BITMAP description;
      ASSERT_GT(platform::GetObject(bitmap.Get(), &description), 0);
      EXPECT_EQ(description.bmWidth, c.shape.width);
    }
  }
  // No bytes at all give an empty bitmap, the same answer as a refused block.
  EXPECT_FALSE(CreateAlbumArtBitmap({}));
}

}  // namespace
}  // namespace home

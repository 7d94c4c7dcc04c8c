#include "framework/core/layout/resource_control_sequence.h"

#include <array>

#include "framework/core/layout/keyword.h"

namespace framework {

namespace {

constexpr std::array kStyleKeywords{Keyword{u"Stretch", static_cast<std::uint32_t>(ProgressBarStyle::kStretch)},
                                    Keyword{u"Crop", static_cast<std::uint32_t>(ProgressBarStyle::kCrop)}};
constexpr std::array kOrientationKeywords{
    Keyword{u"LeftToRight", static_cast<std::uint32_t>(ProgressBarOrientation::kLeftToRight)},
    Keyword{u"UpToDown", static_cast<std::uint32_t>(ProgressBarOrientation::kUpToDown)}};

// An absent attribute keeps `value`; a present one must be exactly one of the keywords.
template <typename Enum>
platform::HRESULT ParseExactKeyword(const IResourceNode& node, std::uint32_t name, std::span<const Keyword> keywords,
                                    Enum* value) {
  CInlineString word;
  if (platform::Failed(node.GetStringAttribute(name, &word))) {
    return platform::S_OK;
  }
  const std::optional<std::uint32_t> match = MatchKeyword(word.View(), keywords, CaseRule::kExact);
  if (!match) {
    return platform::E_INVALIDARG;
  }
  *value = static_cast<Enum>(*match);
  return platform::S_OK;
}

}  // namespace

platform::HRESULT CResourceControlSequence::ParseAttributes(const IResourceNode& node,
                                                            std::u16string_view /*base_folder*/) {
  node.GetFloatAttribute(AttributeName(u"FramesPerSecond"), &frames_per_second_);
  node.GetBoolAttribute(AttributeName(u"Loop"), &loop_);
  node.GetIntAttribute(AttributeName(u"LoopCount"), &loop_count_);
  if (loop_count_ != 0) {
    loop_ = true;
  }
  return ParseCommonAttributes(node);
}

platform::HRESULT CResourceProggressBar::ParseAttributes(const IResourceNode& node,
                                                         std::u16string_view /*base_folder*/) {
  RETURN_IF_FAILED(ParseExactKeyword(node, AttributeName(u"Style"), kStyleKeywords, &style_));
  RETURN_IF_FAILED(ParseExactKeyword(node, AttributeName(u"Orientation"), kOrientationKeywords, &orientation_));
  return ParseCommonAttributes(node);
}

}  // namespace framework

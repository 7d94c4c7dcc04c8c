#include "framework/controls/lists/list_sequences.h"

namespace framework {
namespace {

void MoveUnder(CControlSequence* sequence, CControl* highlight, SizeF size) {
  if (sequence->GetParent() != highlight) {
    sequence->SetParent(highlight, ParentGeometry::kKeep);
  }
  sequence->SetSize(size.width, size.height);
  sequence->Stop();
}

}  // namespace

CControlSequence* FindSequence(CControl* highlight, std::u16string_view name) {
  return static_cast<CControlSequence*>(highlight->FindChild(name, u"CControlSequence"));
}

SizeF SequenceSize(CControlSequence* sequence) {
  return sequence->GetSize();
}

void RestartSequence(CControlSequence* sequence, bool reverse, float duration) {
  sequence->Stop();
  sequence->SetReverse(reverse);
  sequence->Play(duration);
}

void PlaySequenceUnder(CControlSequence* sequence, CControl* highlight, SizeF size, bool reverse) {
  MoveUnder(sequence, highlight, size);
  sequence->SetReverse(reverse);
  sequence->Play(kHighlightSequenceDuration);
}

bool PlayActionSequence(CControlSequence* sequence, CControl* highlight, SizeF size, const AnimationCompletion& done) {
  MoveUnder(sequence, highlight, size);
  if (!sequence->StepsOntoLastFrame()) {
    return false;
  }
  const std::uint32_t frames = sequence->GetTotalFrames();
  sequence->SetActionCallbackSimple(static_cast<int>(frames - 1), [done] { done.Invoke(); });
  sequence->SetVisibility(1.0F);
  sequence->Play(kHighlightSequenceDuration);
  return true;
}

}  // namespace framework

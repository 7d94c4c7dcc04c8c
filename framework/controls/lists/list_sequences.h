#pragma once

// The focus highlight's sequences as the list views play them. UI thread only.

#include <string_view>

#include "framework/controls/widgets/control_sequence.h"
#include "framework/core/element/control.h"

namespace framework {

constexpr std::u16string_view kMoveSequenceName = u"Move Sequence";
constexpr std::u16string_view kSkipSequenceName = u"Skip Sequence";
constexpr std::u16string_view kActionSequenceName = u"Action Sequence";
// How long a list's Move and Action Sequences play: a step on every frame.
constexpr float kHighlightSequenceDuration = 0.0001F;

// The CControlSequence named `name` below the highlight; lent, null when none or of another class.
CControlSequence* FindSequence(CControl* highlight, std::u16string_view name);
SizeF SequenceSize(CControlSequence* sequence);
// Stop, set the direction, play over `duration`.
void RestartSequence(CControlSequence* sequence, bool reverse, float duration);
// Moves the sequence under the highlight at its recorded size, then restarts it.
void PlaySequenceUnder(CControlSequence* sequence, CControl* highlight, SizeF size, bool reverse);
// As PlaySequenceUnder, shown and with `done` on its last frame. False (nothing played) for a sequence
// of fewer than two frames, which never steps onto its last one: the caller acts at once.
bool PlayActionSequence(CControlSequence* sequence, CControl* highlight, SizeF size, const AnimationCompletion& done);

}  // namespace framework

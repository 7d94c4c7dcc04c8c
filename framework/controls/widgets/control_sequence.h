#pragma once

// CControlSequence: a frame animation, the "ControlSequence" element of layouts. Every child added to it
// becomes its next frame and is hidden; while it plays it shows exactly one frame at a time and steps
// from frame to frame at a fixed interval, measured on the canvas's frame clock through the element's
// frame callback. A callback may be attached to a frame number counted over the passes.
//
// Ownership: the sequence holds a reference to every frame until it dies, and owns its action callback.
// UI thread only; the frame callback comes from the element library on that thread.
//
// Failures: E_FAIL for a frame rate not above 0, for playing or stepping without frames and for an index
// out of range; E_INVALIDARG for a wrong description or copy target and a frame number below -1;
// E_OUTOFMEMORY when play, resume or stop finds no canvas; E_UNEXPECTED for stepping while playing.

#include <cstdint>
#include <functional>

#include "framework/core/base/vector.h"
#include "framework/core/element/control.h"
#include "platform/base/ref_ptr.h"

namespace framework {

enum class SequenceState : std::uint32_t { kStopped = 0, kPlaying = 1, kPaused = 2 };

// Run when a step reaches the action frame. It may stop, pause or replace the sequence's callback.
using SequenceAction = std::function<void()>;

// No action frame.
constexpr int kNoActionFrame = -1;

// The step interval of a frame rate: 1000 / fps milliseconds, truncated.
std::uint32_t FramesPerSecondToInterval(float frames_per_second);
// The step interval that plays `frame_count` frames in `duration` seconds, truncated; 0 for a negative
// duration.
std::uint32_t DurationToInterval(float duration, std::uint32_t frame_count);

class CControlSequence : public CControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CControlSequence");

  CControlSequence() = default;

  bool IsKindOf(TypeId type) const override;
  // Appends the child to the frames and hides it.
  void OnChildAdded(CControl* child) override;
  // Registers the frame callback instead of raising OnInitComplete; E_POINTER without an element.
  platform::HRESULT FireInitComplete() override;
  // Requires a CResourceControlSequence with a frame rate above 0; the sequence itself is made
  // transparent, only its frames are seen.
  platform::HRESULT InitFromResource(CControl* parent, const CResourceControl* resource) override;
  platform::HRESULT SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse) override;
  // Requires a CControlSequence: the control part, then rate, loop, loop count, direction and current
  // index. The callback, state and loop index stay the target's.
  platform::HRESULT CopyTo(CControl* target) override;
  platform::RefPtr<CControl> CreateInstance() const override;
  // The visible frames, each under "<key path>\<name>_<frame index>".
  platform::HRESULT SaveChildrenToRegistry() override;

  virtual platform::HRESULT SetFramesPerSecond(float frames_per_second);
  virtual void SetLoop(bool loop) { loop_ = loop; }
  // Extra passes that looping allows.
  virtual void SetLoopCount(std::uint32_t count) { loop_count_ = count; }
  // Does not change what is shown.
  virtual platform::HRESULT SetCurrentIndex(int index);
  virtual float GetFramesPerSecond() const { return frames_per_second_; }
  virtual bool GetLoop() const { return loop_; }
  virtual std::uint32_t GetLoopCount() const { return loop_count_; }
  virtual SequenceState GetState() const { return state_; }
  virtual int GetCurrentIndex() const { return current_index_; }
  virtual void SetReverse(bool reverse) { reverse_ = reverse; }
  virtual bool GetReverse() const { return reverse_; }
  // Replaces the callback; the old one runs first when it was set with `run_on_replace`. `frame` counts
  // over passes (frame count x loop index + index); kNoActionFrame for none.
  virtual platform::HRESULT SetActionCallback(int frame, SequenceAction action, bool run_on_replace);
  virtual platform::HRESULT SetActionCallbackSimple(int frame, SequenceAction action);
  // Frame count x loop count (wrapping) when that is at least the frame count, else the frame count.
  virtual std::uint32_t GetTotalFrames() const;
  // Lends the current frame; E_INVALIDARG for a null out, E_UNEXPECTED past the total frames.
  virtual platform::HRESULT GetCurrentFrame(CControl** frame) const;
  // Plays over `duration` seconds for one pass, or at the frame rate when 0. A paused sequence goes on
  // from its frame, a stopped one starts at its first (last when reversed).
  virtual platform::HRESULT Play(float duration);
  virtual platform::HRESULT Pause();
  virtual platform::HRESULT Resume();
  virtual platform::HRESULT Stop();
  // One step by hand, leaving the sequence paused.
  virtual platform::HRESULT StepWhileStopped();
  // Hides the current frame and shows the next, running the callback and ending the pass as due.
  virtual void Step();

  std::uint32_t GetFrameCount() const { return static_cast<std::uint32_t>(frames_.Size()); }
  // False when a callback on the last of the total frames can never run: stepping never lands on frame
  // 0, so a sequence of fewer than two frames over its passes never reaches its last one.
  bool StepsOntoLastFrame() const { return GetTotalFrames() >= kMinimumSteppedFrames; }
  std::uint32_t GetInterval() const { return interval_; }

 protected:
  // Destroys the callback, then releases the frames.
  ~CControlSequence() override;

 private:
  static void OnFrameTick(platform::ILatticeElement* element, void* context, platform::DWORD frame_time, int* changed,
                          int* animating);
  void Tick(platform::DWORD frame_time, int* changed, int* animating);
  CControl* FrameAt(int index) const;
  platform::HRESULT SetFrameVisibility(int index, float visibility) const;
  int LastIndex() const { return static_cast<int>(frames_.Size()) - 1; }

  platform::DWORD previous_tick_ = 0;
  std::uint32_t elapsed_ = 0;
  float frames_per_second_ = 0.0F;
  bool loop_ = false;
  std::uint32_t loop_count_ = 0;
  std::uint32_t loop_index_ = 0;
  std::uint32_t interval_ = 0;
  std::uint32_t default_interval_ = kDefaultInterval;
  bool reverse_ = false;
  SequenceState state_ = SequenceState::kStopped;
  int current_index_ = 0;
  CPtrVector<platform::RefPtr<CControl>> frames_;
  SequenceAction action_;
  bool run_on_replace_ = false;
  int action_frame_ = kNoActionFrame;

  // The interval of 30 frames a second.
  static constexpr std::uint32_t kDefaultInterval = 33;
  static constexpr std::uint32_t kMinimumSteppedFrames = 2;
};

}  // namespace framework

/*
 * Gives plug-ins a home frame with fixed answers, so they can be loaded and driven without a real
 * one. Control look-ups go to the form that the test assigns to `form`, while plug-in updates and
 * the soft key text are kept in public fields for the test to read. The rest of the state never
 * changes: display on, active, unlocked and no key repeating.
 */
#pragma once

// A frame of the tests: it answers the views' look-ups from a form the test loaded and records what the
// plug-ins tell it. Everything else does nothing.

#include <string>
#include <vector>

#include "framework/core/host/form.h"
#include "include/home/home_frame.h"
#include "include/home/ref_counted_object.h"

namespace home::testing {

// Reference counted like other frames, so tests hold it in a RefPtr made with MakeRef.
class TestFrame : public RefCountedObject<IHomeFrame> {
 public:
  // A null name stands for the form itself. Before the test has set a form, the answer is null
  // whatever the name.
  framework::CControl* GetFormElement(const char16_t* name) override {
    if (!form) {
      return nullptr;
    }
    return name ? form->FindDescendant(name) : form;
  }
  platform::HRESULT PostPluginUpdate(const platform::CLSID* /*id*/, PluginUpdateKind kind) override {
    // Kept in order of arrival, repeats included; the plug-in's id is dropped.
    updates.push_back(kind);
    return platform::S_OK;
  }
  platform::HRESULT SetSoftKey2Text(const char16_t* text) override {
    // A std::u16string can't be assigned from a null pointer, so null is stored as empty text and
    // the two can't be told apart afterwards.
    soft_key2 = text ? text : u"";
    return platform::S_OK;
  }
  platform::HRESULT PostActivatePlugin(const platform::CLSID* /*id*/) override { return platform::S_OK; }
  bool IsKeyRepeating() const override { return false; }
  bool IsDisplayOn() const override { return true; }
  platform::HRESULT RequestNavigate(NavigateDirection /*direction*/) override { return platform::S_OK; }
  platform::HRESULT ForwardKeyToPlugin(PluginCommand /*command*/) override { return platform::S_OK; }
  platform::HRESULT NotifyPluginActivation() override { return platform::S_OK; }
  platform::HRESULT OnActivate(ActivateState /*state*/) override { return platform::S_OK; }
  platform::HRESULT OnPluginSwitchComplete(bool /*flag*/) override { return platform::S_OK; }
  platform::HRESULT ReloadLayout() override { return platform::S_OK; }
  platform::HRESULT ArrangeElements() override { return platform::S_OK; }
  platform::HWND GetFormWindow() const override { return {}; }
  platform::HRESULT OnPluginUpdate(const platform::CLSID* /*id*/, PluginUpdateKind /*kind*/) override {
    return platform::S_OK;
  }
  platform::HRESULT OnLockStateChanged(std::uint32_t /*lock*/) override { return platform::S_OK; }
  platform::HRESULT OnPowerStateChanged(std::uint32_t /*flags*/) override { return platform::S_OK; }
  bool IsLocked() const override { return false; }
  bool IsActive() const override { return true; }
  void SetPowerQueue(platform::HANDLE /*queue*/) override {}
  platform::HRESULT ForwardActionToPlugin(PluginCommand /*action*/) override { return platform::S_OK; }
  // Neither look-up writes its out parameters, so a caller has to go by the result.
  platform::HRESULT GetPlugin(int /*index*/, platform::RefPtr<IPlugin>* /*plugin*/) override {
    return platform::E_NOTIMPL;
  }
  platform::HRESULT FindPlugin(const platform::CLSID& /*id*/, platform::RefPtr<IPlugin>* /*plugin*/,
                               int* /*index*/) override {
    return platform::E_NOTIMPL;
  }
  platform::HRESULT Stop() override { return platform::S_OK; }
  platform::HRESULT Shutdown() override { return platform::S_OK; }
  platform::HRESULT PublishQaState() override { return platform::S_OK; }

  // Not owned. The test has to keep the form alive for as long as plug-ins may look controls up.
  framework::CForm* form = nullptr;
  std::u16string soft_key2;
  std::vector<PluginUpdateKind> updates;
};

}  // namespace home::testing

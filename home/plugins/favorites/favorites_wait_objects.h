#pragma once

// What the favourites worker waits on: the stop event, which the UI thread sets to end the worker, and
// the watch on the favourites key, whose change records the worker reads back. The model opens each once
// and closes it once; Open and Close refuse a null model (E_INVALIDARG), and a second Open or a Close of
// what is not open (E_UNEXPECTED). Open and Close run on the UI thread, the signal handlers on the worker.

#include <string>
#include <string_view>

#include "framework/core/base/ref_counted.h"
#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/registry/registry.h"

namespace home {

class PlazaFavs;

class CFavoritesWaitObject : public framework::CRefCounted {
 public:
  virtual platform::HRESULT Open(PlazaFavs* model) = 0;
  virtual platform::HRESULT Close(PlazaFavs* model) = 0;
  // The worker's answer when the handle is signalled.
  virtual platform::HRESULT OnSignal(PlazaFavs* model) { return CheckOwner(model); }
  // What the worker waits on; null while not open.
  platform::HANDLE Handle() const { return handle_; }

 protected:
  ~CFavoritesWaitObject() override = default;

  // E_INVALIDARG without a model, E_UNEXPECTED while not open, else S_OK.
  platform::HRESULT CheckOwner(const PlazaFavs* model) const;
  // The checks of Open and Close.
  platform::HRESULT CheckOpen(const PlazaFavs* model) const;
  platform::HRESULT CheckClose(const PlazaFavs* model) const { return CheckOwner(model); }

  bool open_ = false;
  platform::HANDLE handle_;
};

class CFavoritesStopEvent final : public CFavoritesWaitObject {
 public:
  // A manual-reset event, not set; the platform's error when it cannot be made.
  platform::HRESULT Open(PlazaFavs* model) override;
  // Sets the event, waits for the model's worker to end and closes both.
  platform::HRESULT Close(PlazaFavs* model) override;

 private:
  ~CFavoritesStopEvent() override = default;
};

class CFavoritesKeyWatcher final : public CFavoritesWaitObject {
 public:
  // HKLM's sub-key to watch; set before Open.
  void SetKeyPath(std::u16string_view path) { key_path_ = path; }
  // Opens the key and arms the watch on its values; E_FAIL when either cannot be done.
  platform::HRESULT Open(PlazaFavs* model) override;
  platform::HRESULT Close(PlazaFavs* model) override;
  platform::HRESULT OnSignal(PlazaFavs* model) override { return Resync(model); }
  // Reads the pending change records and adds or removes the model's favourites for them, then arms the
  // watch again. E_FAIL when the records cannot be read or one does not fit the bytes read; a record
  // that does not name a favourite is passed over.
  platform::HRESULT Resync(PlazaFavs* model);

 private:
  ~CFavoritesKeyWatcher() override;

  std::u16string key_path_;
  platform::HKEY key_;
};

}  // namespace home

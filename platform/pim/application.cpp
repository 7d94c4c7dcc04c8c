#include <memory>

#include "platform/base/class_registry.h"
#include "platform/base/com_object.h"
#include "platform/pim/control.h"
#include "platform/pim/pim.h"
#include "platform/pim/pim_database.h"
#include "platform/pim/pim_items.h"
#include "platform/pim/pim_sessions.h"

namespace platform {
namespace {

bool IsDefaultFolder(DWORD folder_id) {
  return folder_id == kPimFolderCalendar || folder_id == kPimFolderContacts || folder_id == kPimFolderTasks;
}

// One session of the store. The items it hands out are snapshots and outlive it.
class Application final : public ComObject<IPOutlookApp2> {
 public:
  explicit Application(std::shared_ptr<pim::PimDatabase> database)
      : database_(std::move(database)), session_(pim::OpenSession()) {}
  ~Application() override { pim::CloseSession(session_); }

  HRESULT Logon(HWND window) override {
    if (!window) {
      return E_INVALIDARG;
    }
    return pim::LogonSession(session_, window);
  }

  HRESULT Logoff() override { return pim::LogoffSession(session_); }

  HRESULT GetDefaultFolder(DWORD folder_id, IFolder** folder) override {
    if (!folder) {
      return E_POINTER;
    }
    *folder = nullptr;
    if (!IsDefaultFolder(folder_id)) {
      return E_INVALIDARG;
    }
    *folder = pim::MakeFolder(session_, folder_id).Detach();
    return S_OK;
  }

  HRESULT GetItemFromOid(CEOID oid, IItem** item) override {
    if (!item) {
      return E_POINTER;
    }
    *item = nullptr;
    DWORD folder = 0;
    RETURN_IF_FAILED(database_->FolderOf(oid, &folder));
    if (folder == kPimFolderContacts) {
      pim::ContactRecord contact;
      RETURN_IF_FAILED(database_->ReadContact(oid, &contact));
      *item = pim::MakeContactItem(std::move(contact)).Detach();
      return S_OK;
    }
    pim::AppointmentRecord appointment;
    RETURN_IF_FAILED(database_->ReadAppointment(oid, &appointment));
    *item = pim::MakeAppointmentItem(std::move(appointment)).Detach();
    return S_OK;
  }

 private:
  std::shared_ptr<pim::PimDatabase> database_;
  pim::SessionId session_;
};

class ApplicationFactory final : public ComObject<IClassFactory> {
 public:
  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override {
    if (!object) {
      return E_POINTER;
    }
    *object = nullptr;
    if (outer) {
      return CLASS_E_NOAGGREGATION;
    }
    std::shared_ptr<pim::PimDatabase> database = pim::PimDatabase::Current();
    if (!database) {
      return E_OUTOFMEMORY;
    }
    return MakeRef<Application>(std::move(database))->QueryInterface(iid, object);
  }

  // The class lives in the platform library, which is never unloaded.
  HRESULT LockServer(bool /*lock*/) override { return S_OK; }
};

HRESULT ServeApplication() noexcept {
  return RegisterClassFactory(CLSID_Application, MakeRef<ApplicationFactory>());
}

// Served while the platform's static objects are made: the product expects to find the class. The class
// registry is made on first use, so the order of static objects across files does not matter.
[[maybe_unused]] const HRESULT kServedAtLoad = ServeApplication();

}  // namespace

HRESULT PimNotFound() {
  return HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
}

}  // namespace platform

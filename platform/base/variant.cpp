/*
 * Carries out the ownership rules of VARIANT, where the tag `vt` decides which union member is
 * live and whether it must be freed or released. VariantCopy empties its target through
 * VariantClear before filling it. The Variant factories start from an empty value and set tag and
 * member together, so the destructor's VariantClear can undo what they took on.
 */
#include "platform/base/variant.h"

namespace platform {
namespace {

// Of the by-reference types, only plain VT_BYREF and VT_BYREF | VT_UINT are accepted.
bool IsKnownType(VARTYPE type) {
  switch (type) {
    case VT_EMPTY:
    case VT_DATE:
    case VT_BSTR:
    case VT_BOOL:
    case VT_UNKNOWN:
    case VT_INT:
    case VT_UINT:
    case VT_BYREF:
    case VT_BYREF | VT_UINT:
      return true;
    default:
      return false;
  }
}

}  // namespace

void VariantInit(VARIANT* value) {
  if (value) {
    *value = VARIANT{};
  }
}

HRESULT VariantClear(VARIANT* value) {
  if (!value) {
    return E_INVALIDARG;
  }
  // Tested before the union is touched, because an unknown tag does not say which member is live.
  if (!IsKnownType(value->vt)) {
    return DISP_E_BADVARTYPE;
  }
  if (value->vt == VT_BSTR) {
    SysFreeString(value->bstrVal);
  } else if (value->vt == VT_UNKNOWN && value->punkVal) {
    value->punkVal->Release();
  }
  *value = VARIANT{};
  return S_OK;
}

HRESULT VariantCopy(VARIANT* destination, const VARIANT* source) {
  if (!destination || !source) {
    return E_INVALIDARG;
  }
  if (destination == source) {
    return S_OK;
  }
  // Comes before the clearing, so a refused source leaves the destination intact.
  if (!IsKnownType(source->vt)) {
    return DISP_E_BADVARTYPE;
  }
  RETURN_IF_FAILED(VariantClear(destination));
  // The plain copy shares the source's pointer; the branches below turn that into a string or
  // reference of the copy's own.
  VARIANT copy = *source;
  if (source->vt == VT_BSTR && source->bstrVal) {
    copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
    if (!copy.bstrVal) {
      return E_OUTOFMEMORY;
    }
  } else if (source->vt == VT_UNKNOWN && source->punkVal) {
    source->punkVal->AddRef();
  }
  *destination = copy;
  return S_OK;
}

Variant Variant::FromInt(LONG value) {
  Variant result;
  result.value_.vt = VT_INT;
  result.value_.intVal = value;
  return result;
}

Variant Variant::FromBool(bool value) {
  Variant result;
  result.value_.vt = VT_BOOL;
  result.value_.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  return result;
}

Variant Variant::FromDate(DATE value) {
  Variant result;
  result.value_.vt = VT_DATE;
  result.value_.date = value;
  return result;
}

Variant Variant::FromBstr(Bstr text) {
  Variant result;
  result.value_.vt = VT_BSTR;
  result.value_.bstrVal = text.Detach();
  return result;
}

Variant Variant::FromUnknown(IUnknown* object) {
  Variant result;
  result.value_.vt = VT_UNKNOWN;
  result.value_.punkVal = object;
  if (object) {
    // Balanced by the Release in VariantClear.
    object->AddRef();
  }
  return result;
}

}  // namespace platform

// SPDX-License-Identifier: MIT
// The control's standard accessible object, asked for everything but the name and the
// description it is given; oleacc and oleaut32 loaded when a screen reader first asks.
#include "accessible_name.h"

#include <commctrl.h>
#include <oleacc.h>
#include <wrl/client.h>

namespace quintel {

namespace {

using Microsoft::WRL::ComPtr;

// Only a screen reader needs these libraries: loaded from the system's folder on its first
// question, not at every start, and kept for the rest of the run. Null where one is missing.
template <typename Function>
Function* SystemFunction(const wchar_t* library, const char* name) {
    HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module == nullptr
               ? nullptr
               : reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

struct Oleacc {
    decltype(CreateStdAccessibleObject)* createStdAccessibleObject;
    decltype(LresultFromObject)* lresultFromObject;
    decltype(SysAllocString)* sysAllocString;
};

const Oleacc& Libraries() {
    static const Oleacc libraries{
        SystemFunction<decltype(CreateStdAccessibleObject)>(L"oleacc.dll",
                                                            "CreateStdAccessibleObject"),
        SystemFunction<decltype(LresultFromObject)>(L"oleacc.dll", "LresultFromObject"),
        SystemFunction<decltype(SysAllocString)>(L"oleaut32.dll", "SysAllocString"),
    };
    return libraries;
}

// What a screen reader hears of a control; an empty text is the standard object's.
struct Spoken {
    std::wstring name;
    std::wstring description;
};

// A text of the control's own, or the standard object's answer when it has none.
HRESULT Answered(const std::wstring& own, VARIANT child, BSTR* text,
                 HRESULT (STDMETHODCALLTYPE IAccessible::*standard)(VARIANT, BSTR*),
                 IAccessible& object) {
    if (own.empty() || child.vt != VT_I4 || child.lVal != CHILDID_SELF)
        return (object.*standard)(child, text);
    if (Libraries().sysAllocString == nullptr) return E_FAIL;
    *text = Libraries().sysAllocString(own.c_str());
    return *text != nullptr ? S_OK : E_OUTOFMEMORY;
}

class NamedAccessible final : public IAccessible {
public:
    NamedAccessible(ComPtr<IAccessible> standard, const Spoken& spoken)
        : standard_(std::move(standard)), spoken_(spoken) {}

    // IUnknown. The ids by __uuidof, never by the IID_ symbols: 64-bit mingw-w64's oleacc import
    // library has IID_IAccessible as a function, so that in a program linked with oleacc the
    // symbol is the bytes of its import stub, no interface's id.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return standard_->QueryInterface(id, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return left;
    }

    // The two answers of its own.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return Answered(spoken_.name, child, name, &IAccessible::get_accName, *standard_.Get());
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return Answered(spoken_.description, child, text, &IAccessible::get_accDescription,
                        *standard_.Get());
    }

    // IDispatch and the rest of IAccessible: the standard object's.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(i, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argument) override {
        return standard_->Invoke(member, id, locale, flags, params, result, exception, argument);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        return standard_->get_accKeyboardShortcut(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    ComPtr<IAccessible> standard_;
    Spoken spoken_;
    LONG references_ = 1;
};

constexpr UINT_PTR kSubclass = 1;
// Where the control keeps its texts for SpokenOf, beside the subclass's own copy of the pointer:
// 64-bit mingw-w64 offers no GetWindowSubclass to ask the subclass for it.
constexpr wchar_t kSpokenProperty[] = L"Quintel.Spoken";

LRESULT CALLBACK Answer(HWND control, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR data) {
    const auto* spoken = reinterpret_cast<const Spoken*>(data);
    if (message == WM_GETOBJECT && static_cast<LONG>(l) == OBJID_CLIENT) {
        const Oleacc& oleacc = Libraries();
        ComPtr<IAccessible> standard;
        if (oleacc.createStdAccessibleObject != nullptr && oleacc.lresultFromObject != nullptr &&
            SUCCEEDED(
                oleacc.createStdAccessibleObject(control, OBJID_CLIENT, IID_PPV_ARGS(&standard)))) {
            auto* named = new NamedAccessible(std::move(standard), *spoken);
            const LRESULT result = oleacc.lresultFromObject(__uuidof(IAccessible), w, named);
            named->Release();
            return result;
        }
    }
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, Answer, kSubclass);
        RemovePropW(control, kSpokenProperty);
        delete spoken;
    }
    return DefSubclassProc(control, message, w, l);
}

// The control's texts, given their subclass when it has none yet.
Spoken& SpokenOf(HWND control) {
    auto* spoken = static_cast<Spoken*>(GetPropW(control, kSpokenProperty));
    if (spoken == nullptr) {
        spoken = new Spoken;
        SetPropW(control, kSpokenProperty, spoken);
        SetWindowSubclass(control, Answer, kSubclass, reinterpret_cast<DWORD_PTR>(spoken));
    }
    return *spoken;
}

}  // namespace

void SetAccessibleName(HWND control, const std::wstring& name) { SpokenOf(control).name = name; }

void SetAccessibleDescription(HWND control, const std::wstring& description) {
    SpokenOf(control).description = description;
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace quintel

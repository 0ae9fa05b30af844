#pragma once

#include <cassert>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

template <typename T>
class RefPtr;

template <typename T, typename... Args>
RefPtr<T> makeRef(Args&&... args);

// Intrusive reference count. An object starts with one reference, owned by whoever created it;
// RefPtr adopts or shares references. Copying a counted object is not allowed. Only makeRef
// creates one, so that every counted object has had its init() run exactly once.
class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++referenceCount_; }
    void release() {
        assert(referenceCount_ > 0);
        if (--referenceCount_ == 0) {
            delete this;
        }
    }
    int getReferenceCount() const { return referenceCount_; }

  protected:
    Ref() = default;
    virtual ~Ref() = default;
    // The counterpart of the private operator new, for release() and the derived destructors.
    static void operator delete(void* object) { ::operator delete(object); }

  private:
    static void* operator new(std::size_t size) { return ::operator new(size); }
    template <typename T, typename... Args>
    friend RefPtr<T> makeRef(Args&&... args);

    int referenceCount_ = 1;
};

// A U* converts to a T* without a cast (U is T or derives from it).
template <typename U, typename T>
concept PointerConvertibleTo = std::is_convertible_v<U*, T*>;

// An owning pointer to a Ref. `adopt` takes over the creator's reference; copying retains.
template <typename T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Shares: retains the object.
    explicit RefPtr(T* object) : object_(object) {
        if (object_) {
            object_->retain();
        }
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    // From a pointer to a derived type only, so that a wrong conversion fails where it is written.
    template <PointerConvertibleTo<T> U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    template <PointerConvertibleTo<T> U>
    RefPtr(RefPtr<U>&& other) noexcept : object_(other.detach()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    // Takes over a reference that the caller already owns (a freshly created object).
    static RefPtr adopt(T* object) {
        RefPtr p;
        p.object_ = object;
        return p;
    }

    void reset() {
        if (object_) {
            std::exchange(object_, nullptr)->release();
        }
    }
    // Gives the reference up to the caller without releasing it.
    T* detach() { return std::exchange(object_, nullptr); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }

  private:
    T* object_ = nullptr;
};

// The one way to run an init(): every init takes an InitKey first, and only makeRef can make
// one. A create() beside makeRef therefore cannot run init() a second time, and nothing can init
// an object that it did not just create. The key cannot be copied, so it cannot be kept for later.
class InitKey {
  public:
    InitKey(const InitKey&) = delete;
    InitKey& operator=(const InitKey&) = delete;

  private:
    InitKey() = default;

    template <typename T, typename... Args>
    friend RefPtr<T> makeRef(Args&&... args);
};

// Creates a T, runs its init(key, args...) once and returns it owned, or an empty pointer when
// init() fails.
template <typename T, typename... Args>
RefPtr<T> makeRef(Args&&... args) {
    RefPtr<T> object = RefPtr<T>::adopt(new T());
    const InitKey key;
    if (!object->init(key, std::forward<Args>(args)...)) {
        return {};
    }
    return object;
}

}  // namespace engine

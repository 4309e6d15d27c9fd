#pragma once
// Weak handles to engine objects. Every scene object and component carries a life token that
// is cleared when it is destroyed; a handle holds the pointer together with the token and tests
// false from then on, so callbacks, tweens and queued entries that outlive their object do nothing.
// `get()` gives null for a dead object; dereferencing a dead handle is a fault of the caller,
// caught by an assertion in debug builds and thrown as `std::logic_error` otherwise, so that it
// ends the step that made it instead of reading freed memory.

#include <cassert>
#include <memory>
#include <stdexcept>

namespace engine {

struct LifeToken {
    bool alive = true;
};

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object), token_(object ? object->lifeToken() : nullptr) {}
    template <class U>
    Handle(const Handle<U>& other) : object_(other.rawPointer()), token_(other.token()) {}

    explicit operator bool() const { return token_ && token_->alive; }
    T* get() const { return *this ? object_ : nullptr; }
    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    // Raw access for conversions; does not check that the object lives.
    T* rawPointer() const { return object_; }
    const std::shared_ptr<LifeToken>& token() const { return token_; }
    void reset() {
        object_ = nullptr;
        token_.reset();
    }

  private:
    T& checked() const {
        T* object = get();
        assert(object && "a handle to a destroyed object was dereferenced");
        if (!object) throw std::logic_error("a handle to a destroyed object was dereferenced");
        return *object;
    }
    T* object_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

// Base of everything a handle can point at. Instance ids count from 1 in each run of the engine.
class Object {
  public:
    Object() : token_(std::make_shared<LifeToken>()), id_(nextId()) {}
    virtual ~Object() { token_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    bool alive() const { return token_->alive; }
    int instanceId() const { return id_; }

  protected:
    void markDead() { token_->alive = false; }

  private:
    static int nextId();
    std::shared_ptr<LifeToken> token_;
    int id_;
};

}  // namespace engine

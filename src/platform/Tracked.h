#pragma once
#include <ostream>

namespace kavela {

// A property of an element that changes how it is drawn (its place, its alpha, whether it
// shows). It reads as its value; a write that changes the value tells the element, so that
// the renderer finds what changed without walking the whole tree.
template <typename T, typename Owner>
class Tracked {
 public:
  Tracked(Owner* owner, T value) : value_(value), owner_(owner) {}
  // Not copied: a copy would tell the wrong element. Read the value instead (`double v = e.x`).
  Tracked(const Tracked&) = delete;

  Tracked& operator=(const Tracked& other) { return *this = other.value_; }
  Tracked& operator=(T value) {
    if (!(value == value_)) {
      value_ = value;
      owner_->markChanged();
    }
    return *this;
  }
  operator T() const { return value_; }
  T get() const { return value_; }

  Tracked& operator+=(T d) { return *this = value_ + d; }
  Tracked& operator-=(T d) { return *this = value_ - d; }
  Tracked& operator*=(T d) { return *this = value_ * d; }
  Tracked& operator/=(T d) { return *this = value_ / d; }

  friend std::ostream& operator<<(std::ostream& out, const Tracked& t) { return out << t.value_; }

 private:
  T value_;
  Owner* owner_;
};

// Written to a record (JSON) as its value.
template <typename Json, typename T, typename Owner>
void to_json(Json& j, const Tracked<T, Owner>& t) {
  j = t.get();
}

}  // namespace kavela

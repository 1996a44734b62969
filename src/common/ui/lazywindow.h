#pragma once

// A window made the first time it is asked for, once: the many dialogs and editors a
// session may never open cost nothing while the program starts.
#include <functional>
#include <utility>

namespace lw {

template <typename T> class LazyWindow {
public:
    using Maker = std::function<T*()>;

    LazyWindow() = default;
    explicit LazyWindow(Maker make)
        : m_make(std::move(make))
    {}
    LazyWindow(const LazyWindow&) = delete;
    LazyWindow& operator=(const LazyWindow&) = delete;

    void setMaker(Maker make) { m_make = std::move(make); }

    // The window, made now when it is not yet. Its parent owns it.
    T& get() const
    {
        if (!m_window)
            m_window = m_make();
        return *m_window;
    }
    T& operator*() const { return get(); }
    T* operator->() const { return &get(); }
    // The window when it has been made, else null; for work that only a made window needs.
    T* ifMade() const { return m_window; }

private:
    Maker m_make;
    mutable T* m_window = nullptr;
};

} // namespace lw

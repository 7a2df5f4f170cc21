// Control arrays: controls of one kind addressed by index (a grid per zone page, a tab per zone),
// members loaded and unloaded while the window runs. Each new member is made by the window's
// factory, which places it and connects its signals with its index.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

template <class T> class ArrayControlli {
public:
    using Fabbrica = std::function<T *(int indice)>;

    explicit ArrayControlli(Fabbrica fabbrica) : fabbrica_(std::move(fabbrica)) {}

    // Adds a control made elsewhere (the member the window was built with).
    void Aggiungi(int indice, T *controllo) { membri_[indice] = controllo; }
    // Makes member `indice`; false when it exists already or the factory gives nothing.
    bool Load(int indice)
    {
        if (Esiste(indice))
            return false;
        T *controllo = fabbrica_ ? fabbrica_(indice) : nullptr;
        if (!controllo)
            return false;
        membri_[indice] = controllo;
        return true;
    }
    // Destroys member `indice`; false when there is none.
    bool Unload(int indice)
    {
        const auto i = membri_.find(indice);
        if (i == membri_.end())
            return false;
        if (i->second)
            i->second->deleteLater();
        membri_.erase(i);
        return true;
    }
    bool Esiste(int indice) const
    {
        const auto i = membri_.find(indice);
        return i != membri_.end() && i->second;
    }
    // The member, or nullptr when it was never loaded (or its window destroyed it).
    T *operator()(int indice) const
    {
        const auto i = membri_.find(indice);
        return i == membri_.end() ? nullptr : i->second.data();
    }
    int LBound() const { return membri_.empty() ? 0 : membri_.begin()->first; }
    int UBound() const { return membri_.empty() ? -1 : membri_.rbegin()->first; }
    int Count() const { return int(membri_.size()); }

private:
    Fabbrica fabbrica_;
    std::map<int, QPointer<T>> membri_;
};

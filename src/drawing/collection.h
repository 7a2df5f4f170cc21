// Ordered, 1-based collection of shared records with optional keys that compare without regard to
// case, as the drawing's tables keep them.
#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

template <class T>
class PlanixCollection {
public:
    using Ptr = std::shared_ptr<T>;

    int Count() const { return int(items_.size()); }
    bool isEmpty() const { return items_.empty(); }

    // Position 1 to Count; nullptr outside.
    Ptr Item(int index) const
    {
        if (index < 1 || index > Count())
            return nullptr;
        return items_[size_t(index - 1)];
    }
    // By key, without regard to case; nullptr when no entry has it.
    Ptr Item(const QString &key) const
    {
        const auto it = keys_.constFind(key.toUpper());
        return it == keys_.cend() ? nullptr : items_[size_t(*it)];
    }
    bool ContainsKey(const QString &key) const { return keys_.contains(key.toUpper()); }

    // Appends without a key.
    void Add(Ptr item) { items_.push_back(std::move(item)); }
    // Appends under `key`; false (nothing added) when an entry holds an equal key.
    bool Add(Ptr item, const QString &key)
    {
        const QString k = key.toUpper();
        if (keys_.contains(k))
            return false;
        keys_.insert(k, int(items_.size()));
        items_.push_back(std::move(item));
        return true;
    }
    // Removes entry `index` (1-based); the entries after it move down by one.
    void Remove(int index)
    {
        if (index < 1 || index > Count())
            return;
        items_.erase(items_.begin() + (index - 1));
        if (keys_.isEmpty())
            return;
        for (auto it = keys_.begin(); it != keys_.end();) {
            if (*it == index - 1) {
                it = keys_.erase(it);
                continue;
            }
            if (*it > index - 1)
                --*it;
            ++it;
        }
    }
    void Clear()
    {
        items_.clear();
        keys_.clear();
    }
    void Reserve(int n) { items_.reserve(size_t(n)); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const Ptr &Last() const { return items_.back(); }

private:
    std::vector<Ptr> items_;
    QHash<QString, int> keys_;
};

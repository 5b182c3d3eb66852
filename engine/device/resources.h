#pragma once
// The resource folder: text resources and node templates under paths, registered by content.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace eng {

class Node;

class Resources {
public:
    void add_text(const std::string& path, std::string text) { texts_[path] = std::move(text); }
    std::optional<std::string> text(const std::string& path) const {
        auto it = texts_.find(path);
        if (it == texts_.end()) return std::nullopt;
        return it->second;
    }
    void add_template(const std::string& path, Node* node) { templates_[path] = node; }
    Node* template_at(const std::string& path) const {
        auto it = templates_.find(path);
        return it == templates_.end() ? nullptr : it->second;
    }
    // Releasing unreferenced assets is a no-op here; the count lets tests see the request.
    void release_unused() { ++releases_; }
    int releases() const { return releases_; }

private:
    std::map<std::string, std::string> texts_;
    std::map<std::string, Node*> templates_;
    int releases_ = 0;
};

}  // namespace eng

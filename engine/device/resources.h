#pragma once
// The resource folder: text resources and node templates under paths, registered by content.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Node;

// A picture in the resource folder; widgets and materials name it by its resource name.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
};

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
    void add_texture(const std::string& path, Texture texture) { textures_[path] = std::move(texture); }
    const Texture* texture_at(const std::string& path) const {
        auto it = textures_.find(path);
        return it == textures_.end() ? nullptr : &it->second;
    }
    // Every entry under `folder` (and its subfolders) in path order: its template, or null for
    // an entry that is a text or a texture.
    std::vector<Node*> load_all(const std::string& folder) const;
    // Releasing unreferenced assets is a no-op here; the count lets tests see the request.
    void release_unused() { ++releases_; }
    int releases() const { return releases_; }

private:
    std::map<std::string, std::string> texts_;
    std::map<std::string, Node*> templates_;
    std::map<std::string, Texture> textures_;
    int releases_ = 0;
};

}  // namespace eng

// Lookups by name and by tag against a plain walk of the tree, over random changes to it.
#include <gtest/gtest.h>

#include <random>

#include "tests/support/test_world.h"

namespace {

using eng::Node;

// With just three names and three tags, many nodes share a key, so a lookup has to put several
// matches in order.
const std::vector<std::string> kNames = {"a", "b", "c"};
const std::vector<std::string> kTags = {"Untagged", "object", "other"};

// Gives the reference answer: matches come out in the order of the active walk, so the front one
// is what a single lookup must return.
std::vector<Node*> walked(const eng::World& w, bool by_tag, const std::string& key) {
    std::vector<Node*> out;
    w.visit_active([&](Node& n) {
        if ((by_tag ? n.tag() : n.name()) == key) out.push_back(&n);
    });
    return out;
}

class RandomTree {
public:
    explicit RandomTree(unsigned seed) : rng_(seed) {}

    void change(eng::World& w) {
        switch (pick(11)) {
            case 0: add(w.create(name())); break;
            case 1:
                if (Node* p = any()) add(p->add_child(name()));
                break;
            case 2:
                if (Node* n = any()) n->set_name(name());
                break;
            case 3:
                if (Node* n = any()) n->set_tag(kTags[pick(kTags.size())]);
                break;
            case 4: move(); break;
            case 5:
                if (Node* n = any()) n->set_active(!n->active_self());
                break;
            case 6:
                if (Node* n = any()) w.destroy(*n);
                break;
            case 7: {
                Node& t = w.make_template(name());
                t.set_tag(kTags[pick(kTags.size())]);
                t.add_child(name()).set_tag("object");
                add(t);
                break;
            }
            case 8:
                if (Node* src = any()) add(w.instantiate(*src, pick(2) ? any() : nullptr));
                break;
            case 9: w.frame(); break;
            default: {
                // A live node under a destroyed one, which the sweep frees with its whole subtree.
                Node* n = any();
                Node* doomed = any();
                // Hanging n below itself or one of its descendants would close a loop in the tree.
                // When both draws give the same node, under() is true at its first step.
                if (!n || !doomed || under(doomed, n)) break;
                w.destroy(*doomed);
                // Destroying doomed takes n with it when n was somewhere below, so n is tested
                // again before it is moved.
                if (n->alive()) n->set_parent(doomed, pick(2) == 0);
            }
        }
    }

private:
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    const std::string& name() { return kNames[pick(kNames.size())]; }
    // Records the whole subtree, so later changes can hit inner nodes of templates and instances
    // as well as their roots.
    void add(Node& n) {
        nodes_.emplace_back(&n);
        for (const auto& ch : n.children()) add(*ch);
    }
    // Returns null before the first add and also when the drawn entry's node has been destroyed.
    // Dead entries stay in the list, so callers test the result.
    Node* any() {
        if (nodes_.empty()) return nullptr;
        return nodes_[pick(nodes_.size())].get();
    }
    static bool under(Node* n, Node* ancestor) {
        for (Node* up = n; up; up = up->parent())
            if (up == ancestor) return true;
        return false;
    }
    void move() {
        Node* n = any();
        if (!n) return;
        // A null target makes n a root. under(nullptr, n) is false because its loop does not run,
        // so this move passes the check below.
        Node* to = pick(4) == 0 ? nullptr : any();
        if (!under(to, n)) n->set_parent(to, pick(2) == 0);
    }

    std::mt19937 rng_;
    std::vector<eng::Ref<Node>> nodes_;
};

TEST(NodeLookupTest, IndexGivesTheWalksAnswerOverRandomChanges) {
    // Fixed seeds make a run repeatable, and the seed and step in the failure message say which
    // change to stop at.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        test::TestWorld tw;
        eng::World& w = *tw.world;
        RandomTree tree(seed);
        for (int step = 0; step < 400; ++step) {
            tree.change(w);
            for (bool by_tag : {false, true})
                for (const std::string& key : by_tag ? kTags : kNames) {
                    const std::vector<Node*> expected = walked(w, by_tag, key);
                    Node* first = expected.empty() ? nullptr : expected.front();
                    const auto all = by_tag ? w.find_all_with_tag(key) : w.find_all(key);
                    // Stops at the first mismatch, since the steps after it build on the same tree
                    // and would only repeat the failure.
                    ASSERT_EQ(all, expected) << "seed " << seed << " step " << step << " key " << key;
                    ASSERT_EQ(by_tag ? w.find_with_tag(key) : w.find(key), first);
                }
        }
    }
}

}  // namespace

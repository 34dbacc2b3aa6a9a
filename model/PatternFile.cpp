#include "model/PatternFile.h"

#include "model/Latin1.h"

#include <pugixml.hpp>

namespace tallvik {

namespace {

// Every node without children (the CDATA inside a pattern element) makes one pattern from
// its parent element, in document order. The walk is iterative, so deep nesting is harmless.
class PatternNodeReader : public pugi::xml_tree_walker {
public:
    explicit PatternNodeReader(PatternList& patterns) : patterns_(patterns) {}

    bool for_each(pugi::xml_node& node) override {
        if (!node.first_child()) {
            ReadPatternNode(node);
        }
        return true;
    }

private:
    void ReadPatternNode(const pugi::xml_node& node) {
        pugi::xml_node parent = node.parent();
        if (parent.type() != pugi::node_element) {
            return;
        }
        std::string expression = Utf8ToLatin1(parent.first_child().value());
        bool singleLine = std::string_view(parent.attribute("SingleLine").value()) == "1";
        patterns_.push_back(std::make_unique<TRegExClass>(std::move(expression), singleLine));
    }

    PatternList& patterns_;
};

} // namespace

PatternList LoadPatterns(std::string_view xml) {
    PatternList patterns;
    if (xml.empty()) {
        return patterns;
    }
    pugi::xml_document document;
    // The default parse drops whitespace-only text between elements and skips the comment.
    pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        return patterns;
    }
    pugi::xml_node root = document.document_element();
    if (!root) {
        return patterns;
    }
    PatternNodeReader reader(patterns);
    if (!root.first_child()) {
        pugi::xml_node leaf = root;
        reader.for_each(leaf);
    } else {
        root.traverse(reader);
    }
    return patterns;
}

} // namespace tallvik

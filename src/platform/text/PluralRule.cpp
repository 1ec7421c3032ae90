/*
 * Reads the plural expression of a catalogue's header into a tree and evaluates that tree for a
 * count. The header is first cut into its nplurals and plural values; a recursive descent reader
 * then builds the nodes, each owning its operands. A null node means failure all the way up, with
 * the reason kept in the reader. Evaluation works in unsigned 64-bit numbers, and its result is
 * brought into the range of forms at the very end.
 */
#include "platform/text/PluralRule.h"

#include <algorithm>
#include <cctype>

namespace platform {

// An operator applied to up to three operands; a leaf is a number or n.
struct PluralRule::Node {
    enum class Op : std::uint8_t {
        Number,
        N,
        Not,
        Mul,
        Div,
        Mod,
        Add,
        Sub,
        Less,
        LessEq,
        Greater,
        GreaterEq,
        Eq,
        NotEq,
        And,
        Or,
        Choose
    };
    Op op = Op::Number;
    // Read only for a Number.
    std::uint64_t value = 0;
    // Not uses a alone, the binary operators a and b, and Choose all three: condition, then the
    // value if true, then the value if false. Evaluation follows these without a null check, so a
    // node must be built with the operands its operator needs.
    std::unique_ptr<Node> a, b, c;
};

namespace {

using Node = PluralRule::Node;
using Op = Node::Op;

// Rules nest a few levels; this many is far beyond any language's and keeps the recursion bounded.
constexpr int kMaxRuleDepth = 40;
// A chain of operators at one level evaluates as deep as it is long: the expression's length bounds it.
constexpr std::size_t kMaxRuleLength = 400;

std::unique_ptr<Node> ruleLeaf(Op op, std::uint64_t value = 0) {
    auto node = std::make_unique<Node>();
    node->op = op;
    node->value = value;
    return node;
}

std::unique_ptr<Node> ruleJoin(Op op, std::unique_ptr<Node> a, std::unique_ptr<Node> b) {
    auto node = ruleLeaf(op);
    node->a = std::move(a);
    node->b = std::move(b);
    return node;
}

// A recursive descent over C's precedence: ?: then ||, &&, equality, relations, + -, * / %, !.
class RuleReader {
public:
    explicit RuleReader(std::string_view text) : text_(text) {}

    // The whole text has to be used up: "n 1" reads n as a complete expression, and the 1 left
    // over makes it a failure.
    std::unique_ptr<Node> whole() {
        auto node = choice(0);
        skipSpace();
        if (node != nullptr && pos_ != text_.size()) {
            fail("unexpected \"" + std::string(text_.substr(pos_, 1)) + "\"");
            return nullptr;
        }
        return node;
    }

    const std::string& error() const { return error_; }

private:
    // Both branches are read by this same method, so a chain groups to the right as in C: "a ? 0 :
    // b ? 1 : 2" holds the second choice in the last branch of the first. Each branch goes one
    // level deeper, which bounds long chains as well as parentheses.
    std::unique_ptr<Node> choice(int depth) {
        if (depth > kMaxRuleDepth) {
            fail("nested too deep");
            return nullptr;
        }
        auto condition = binary(0, depth);
        // One return serves two cases: a null condition passes the failure on, and an expression
        // without a question mark is its own result.
        if (condition == nullptr || !take("?")) {
            return condition;
        }
        auto yes = choice(depth + 1);
        if (yes == nullptr || !expect(":")) {
            return nullptr;
        }
        auto no = choice(depth + 1);
        if (no == nullptr) {
            return nullptr;
        }
        auto node = ruleLeaf(Op::Choose);
        node->a = std::move(condition);
        node->b = std::move(yes);
        node->c = std::move(no);
        return node;
    }

    struct Level {
        std::string_view token;
        Op op;
    };

    // The binary operators, loosest first; within a level the longer spelling is tried first.
    static const std::vector<std::vector<Level>>& levels() {
        // The position in this table is the precedence, and binary() walks it by index. "<=" has
        // to stand before "<", or "<" would match first and leave "=" behind as an unexpected
        // character.
        static const std::vector<std::vector<Level>> table = {
            {{"||", Op::Or}},
            {{"&&", Op::And}},
            {{"==", Op::Eq}, {"!=", Op::NotEq}},
            {{"<=", Op::LessEq}, {">=", Op::GreaterEq}, {"<", Op::Less}, {">", Op::Greater}},
            {{"+", Op::Add}, {"-", Op::Sub}},
            {{"*", Op::Mul}, {"/", Op::Div}, {"%", Op::Mod}},
        };
        return table;
    }

    // Reads operands from the next tighter level and joins them while an operator of its own level
    // follows. Past the last level it reads a single operand. The depth is passed on unchanged,
    // since the climb through the levels is bounded by the table.
    std::unique_ptr<Node> binary(std::size_t level, int depth) {
        if (level == levels().size()) {
            return unary(depth);
        }
        auto left = binary(level + 1, depth);
        while (left != nullptr) {
            const auto& ops = levels()[level];
            const auto found = std::find_if(ops.begin(), ops.end(), [this](const Level& l) {
                // "|" and "&" alone are no operators of ours, nor is "!" before "=" a negation.
                return peek(l.token);
            });
            if (found == ops.end()) {
                break;
            }
            take(found->token);
            auto right = binary(level + 1, depth);
            if (right == nullptr) {
                return nullptr;
            }
            // The tree so far becomes the left operand, which groups to the left: "10-3-2" is
            // (10-3)-2 = 5, not 10-(3-2) = 9.
            left = ruleJoin(found->op, std::move(left), std::move(right));
        }
        return left;
    }

    std::unique_ptr<Node> unary(int depth) {
        if (depth > kMaxRuleDepth) {
            fail("nested too deep");
            return nullptr;
        }
        // Where an operand is due, "!=" must not be taken as a negation followed by "="; it falls
        // through to the failure below.
        if (!peek("!=") && take("!")) {
            auto operand = unary(depth + 1);
            return operand == nullptr ? nullptr : ruleJoin(Op::Not, std::move(operand), nullptr);
        }
        if (take("(")) {
            auto inner = choice(depth + 1);
            return inner != nullptr && expect(")") ? std::move(inner) : nullptr;
        }
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == 'n') {
            ++pos_;
            return ruleLeaf(Op::N);
        }
        if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            std::uint64_t value = 0;
            while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
                // Tested before each further digit, so the largest value that can come out is
                // 10,000,000,009, far below what 64 bits hold.
                if (value > 1'000'000'000u) {
                    fail("number too large");
                    return nullptr;
                }
                value = value * 10 + static_cast<std::uint64_t>(text_[pos_++] - '0');
            }
            return ruleLeaf(Op::Number, value);
        }
        fail(pos_ < text_.size() ? "unexpected \"" + std::string(text_.substr(pos_, 1)) + "\""
                                 : std::string("the rule ends early"));
        return nullptr;
    }

    void skipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
    }
    // Skips blanks even when the token does not match, so it moves the position and cannot be
    // const. The position never passes the end of the text, which substr needs in order not to
    // throw.
    bool peek(std::string_view token) {
        skipSpace();
        return text_.substr(pos_, token.size()) == token;
    }
    bool take(std::string_view token) {
        if (!peek(token)) {
            return false;
        }
        pos_ += token.size();
        return true;
    }
    bool expect(std::string_view token) {
        if (take(token)) {
            return true;
        }
        fail("\"" + std::string(token) + "\" expected");
        return false;
    }
    void fail(std::string why) {
        // The first failure is the one kept, as it lies nearest the cause.
        if (error_.empty()) {
            error_ = std::move(why);
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};

std::uint64_t evaluateRule(const Node& node, std::uint64_t n) {
    // The operands are evaluated only when called, so And, Or and Choose skip the side they do not
    // need, as C does.
    const auto a = [&] { return evaluateRule(*node.a, n); };
    const auto b = [&] { return evaluateRule(*node.b, n); };
    switch (node.op) {
    case Op::Number:
        return node.value;
    case Op::N:
        return n;
    case Op::Not:
        return a() == 0 ? 1 : 0;
    case Op::Mul:
        return a() * b();
    case Op::Div: {
        const std::uint64_t d = b();
        // A zero divisor gives 0 here and in Mod, since dividing by it would be undefined
        // behaviour. The divisor is evaluated first for this test.
        return d == 0 ? 0 : a() / d;
    }
    case Op::Mod: {
        const std::uint64_t d = b();
        return d == 0 ? 0 : a() % d;
    }
    case Op::Add:
        return a() + b();
    case Op::Sub:
        // Unsigned, so it wraps below zero: "n-2" for 1 is a huge number, not -1, and compares as
        // such.
        return a() - b();
    case Op::Less:
        return a() < b() ? 1 : 0;
    case Op::LessEq:
        return a() <= b() ? 1 : 0;
    case Op::Greater:
        return a() > b() ? 1 : 0;
    case Op::GreaterEq:
        return a() >= b() ? 1 : 0;
    case Op::Eq:
        return a() == b() ? 1 : 0;
    case Op::NotEq:
        return a() != b() ? 1 : 0;
    case Op::And:
        return a() != 0 && b() != 0 ? 1 : 0;
    case Op::Or:
        return a() != 0 || b() != 0 ? 1 : 0;
    case Op::Choose:
        return a() != 0 ? b() : evaluateRule(*node.c, n);
    }
    return 0;
}

// The value after "name=" up to the next ";" in the header, trimmed; empty when absent.
std::string_view headerValue(std::string_view header, std::string_view name) {
    // Goes on past matches inside other words: looking for "plural" in "nplurals=2; plural=n!=1;"
    // first meets the one after the "n", which starts no name, and then the real one.
    for (std::size_t at = header.find(name); at != std::string_view::npos; at = header.find(name, at + 1)) {
        const bool starts =
            at == 0 || header[at - 1] == ';' || std::isspace(static_cast<unsigned char>(header[at - 1]));
        std::size_t eq = at + name.size();
        while (eq < header.size() && header[eq] == ' ') {
            ++eq;
        }
        if (starts && eq < header.size() && header[eq] == '=') {
            const std::size_t end = header.find(';', eq);
            // Cut at the semicolon, not at an equals sign, as the expression may hold "==" or "!="
            // itself. Without a semicolon the value runs to the end.
            std::string_view value =
                header.substr(eq + 1, end == std::string_view::npos ? end : end - eq - 1);
            while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front()))) {
                value.remove_prefix(1);
            }
            while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) {
                value.remove_suffix(1);
            }
            return value;
        }
    }
    return {};
}

} // namespace

// The tree for n != 1: a count of 1 gives form 0, and others, 0 included, give form 1. This
// matches the default of two forms.
PluralRule::PluralRule() : root_(ruleJoin(Op::NotEq, ruleLeaf(Op::N), ruleLeaf(Op::Number, 1))) {}
// Defaulted here rather than in the class, because destroying or replacing the root needs the
// complete Node. A rule that was moved from has no root and must be given a new one before formFor
// is called.
PluralRule::~PluralRule() = default;
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;

std::optional<PluralRule> PluralRule::parse(std::string_view header, std::string* error) {
    const auto refuse = [error](std::string why) -> std::optional<PluralRule> {
        if (error != nullptr) {
            *error = std::move(why);
        }
        return std::nullopt;
    };
    const std::string_view count = headerValue(header, "nplurals");
    // Exactly one digit is accepted, which lets it be turned into a number below by subtracting
    // '0'.
    if (count.empty() || count.size() > 1 || count[0] < '1' || count[0] > '6') {
        return refuse("nplurals must be a number from 1 to 6");
    }
    const std::string_view expression = headerValue(header, "plural");
    if (expression.empty()) {
        return refuse("no plural expression");
    }
    // Checked before reading, because parentheses alone are bounded by depth: a flat "n+n+n..."
    // builds a tree as deep as the chain is long.
    if (expression.size() > kMaxRuleLength) {
        return refuse("plural expression longer than any language needs");
    }
    RuleReader reader(expression);
    std::unique_ptr<Node> root = reader.whole();
    if (root == nullptr) {
        return refuse("plural expression: " + reader.error());
    }
    PluralRule rule;
    rule.forms_ = count[0] - '0';
    rule.root_ = std::move(root);
    return rule;
}

int PluralRule::formFor(std::uint64_t n) const {
    // Compared while still unsigned 64-bit; cast to int first, a huge result could turn negative.
    // Too large a result takes the last form: 5 with three forms gives 2.
    const std::uint64_t form = evaluateRule(*root_, n);
    return form < static_cast<std::uint64_t>(forms_) ? static_cast<int>(form) : forms_ - 1;
}

} // namespace platform

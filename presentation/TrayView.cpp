#include "presentation/TrayView.h"

#include "model/Latin1.h"
#include "model/Translate.h"

namespace tallvik {

bool TTrayView::operator==(const TTrayView& other) const {
    if (tooltip != other.tooltip || online.size() != other.online.size()) {
        return false;
    }
    for (std::size_t i = 0; i < online.size(); ++i) {
        if (online[i].pid != other.online[i].pid || online[i].label != other.online[i].label) {
            return false;
        }
    }
    return true;
}

TTrayView BuildTrayView(const TdmPlayerData& data) {
    TTrayView view;
    for (int i = 0; i < data.PlayerCount(); ++i) {
        const TPlayer& p = *data.PlayerAt(i);
        if (p.OnlineStatus.empty()) {
            continue;
        }
        std::string server = p.OnlineStatus.substr(0, p.OnlineStatus.rfind("  ("));
        std::string nick = p.Nick.empty() ? p.Pid : p.Nick;
        view.online.push_back({p.Pid, Latin1ToUtf8(nick) + " \u2013 " + Latin1ToUtf8(server)});
    }
    std::size_t n = view.online.size();
    // One and more than one: the two forms both languages have.
    view.tooltip =
        n == 0   ? Tr("TrayView", "Tallvik \u2013 ingen venner spiller nå")
        : n == 1 ? Tr("TrayView", "Tallvik \u2013 1 venn spiller nå")
                 : Fill(Tr("TrayView", "Tallvik \u2013 %1 venner spiller nå"), {std::to_string(n)});
    return view;
}

std::string DesktopExecArgument(const std::string& argument) {
    // A field code starts with "%": a literal one is doubled.
    std::string plain;
    for (char c : argument) {
        plain += c == '%' ? std::string("%%") : std::string(1, c);
    }
    // An argument with a reserved character is quoted; inside the quotes '"', '`', '$' and
    // '\' are escaped by a backslash.
    std::string quoted = plain;
    if (plain.empty() || plain.find_first_of(" \t\n\"'\\><~|&;$*?#()`") != std::string::npos) {
        quoted = "\"";
        for (char c : plain) {
            if (c == '"' || c == '`' || c == '$' || c == '\\') {
                quoted += '\\';
            }
            quoted += c;
        }
        quoted += "\"";
    }
    // Then the rules of any string value: backslashes doubled, line breaks as escapes.
    std::string value;
    for (char c : quoted) {
        switch (c) {
        case '\\':
            value += "\\\\";
            break;
        case '\n':
            value += "\\n";
            break;
        case '\t':
            value += "\\t";
            break;
        case '\r':
            value += "\\r";
            break;
        default:
            value += c;
        }
    }
    return value;
}

std::string AutostartEntry(const std::string& program) {
    // Started hidden: the window shows from the tray when it is wanted.
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Tallvik\n"
           "Comment=" +
           Tr("TrayView", "Følger Battlefield 2-spillerne dine fra systemfeltet") +
           "\n"
           "Exec=" +
           DesktopExecArgument(program) +
           " /tray\n"
           "Icon=tallvik\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

} // namespace tallvik

/*
 * A combo box listing each known network by display name with its id as item data; SetNetwork
 * selects by normalised id and Network reads the id back.
 */
#include "ui/TNetworkChoice.h"

#include "model/NetworkNames.h"
#include "service/TNetwork.h"
#include "ui/QtText.h"

#include <algorithm>

namespace tallvik {

TNetworkChoice::TNetworkChoice(QWidget* parent) : QComboBox(parent) {
    setObjectName("cmbNetwork");
    for (const std::string& id : NetworkNames()) {
        addItem(Latin1Text(NetworkById(id, {}, "").name), Latin1Text(id));
    }
}

void TNetworkChoice::SetNetwork(const std::string& network) {
    // findData gives -1 for an unknown network, which max turns into the first item.
    setCurrentIndex(std::max(0, findData(Latin1Text(NormalNetworkName(network)))));
}

std::string TNetworkChoice::Network() const {
    return ToLatin1(currentData().toString());
}

} // namespace tallvik

/*
 * Builds the setup's sentence on where the game password is kept. It uses the settings' in-store
 * flag, the saved password, and a SecretStore value of 0, which these texts treat as no store
 * answering.
 */
#include "presentation/PasswordPlace.h"

#include "model/Translate.h"

namespace tallvik {

std::string PasswordPlaceText(const TSettings& settings) {
    // In the store, a SecretStore of 0 means the password is there but cannot be reached now.
    if (settings.PasswordInStore) {
        return settings.SecretStore == 0
                   ? Tr("PasswordPlace", "Passordet til spillet ligger i systemets nøkkelring, "
                                         "men nøkkelringen svarer ikke nå.")
                   : Tr("PasswordPlace", "Passordet til spillet ligger i systemets nøkkelring.");
    }
    // When the password is not in the store, an empty saved password means none is kept, whatever
    // the store's state.
    if (settings.LoginPassword.empty()) {
        return Tr("PasswordPlace", "Ingen passord til spillet er lagret.");
    }
    return settings.SecretStore == 0
               ? Tr("PasswordPlace",
                    "Ingen nøkkelring svarer, så passordet til spillet ligger i Players.ini.")
               : Tr("PasswordPlace", "Passordet til spillet ligger i Players.ini og flyttes til "
                                     "systemets nøkkelring ved avslutt der en svarer.");
}

} // namespace tallvik

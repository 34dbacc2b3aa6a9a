// Tallvik: follows Battlefield 2 players and shows their statistics.
#include "app/TTallvikApplication.h"
#include "platform/DataFolder.h"
#include "platform/SystemLocale.h"
#include "service/Endpoints.h"
#include "service/TPHPData.h"
#include "ui/dialogs/ErrorReporting.h"
#include "pictures/ResourcePictures.h"
#include "presentation/StartArguments.h"
#include "ui/TQtDesktop.h"
#include "ui/TlocTallvik.h"

#include <QIcon>
#include <QPixmap>

#include <string>
#include <vector>

using namespace tallvik;

int main(int argc, char** argv) {
    const bool showSaveButton =
        SaveButtonRequested(std::vector<std::string>(argv, argv + argc));
    TTallvikApplication app(argc, argv);
    if (std::optional<QImage> icon = LoadResourcePicture("TALLVIK_ICON", pkPng)) {
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(*icon)));
    }
    // The statistics client lives from before the window until after it; its engine starts now.
    TPHPData client(TPHPData::DefaultOptions());
    int result = 0;
    {
        TStartOptions options;
        options.showSaveButton = showSaveButton;
        options.settingsPath = platform::SettingsFilePath();
        options.locale = platform::ReadSystemLocale();
        options.homeSite = std::make_shared<THomeSite>(TALLVIK_FILE_VERSION, HomeSiteUrl());
        options.browserUrl = ServerBrowserUrl();
        options.playerSiteUrl = PlayerSiteUrl();
        TQtDesktop desktop;
        TlocTallvik window(client, options, desktop);
        try {
            window.Startup();
        } catch (const std::exception& e) {
            ReportError(e);
        }
        window.show();
        result = app.exec();
    }
    return result;
}

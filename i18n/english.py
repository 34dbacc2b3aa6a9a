# The English of the program's texts, by context and Norwegian source. scripts/fill-translations.py
# writes them into tallvik_en.ts; a text that is the same in English maps to itself.
SAME = object()
ENGLISH = {
    "AtomicFile": {"Kunne ikke lagre": "Could not save", "Kunne ikke lese": "Could not read"},
    "DetailsView": {
        "Ingen spillere i listen. Legg til deg selv og vennene dine med Legg til spiller (Ctrl+N).":
            "No players in the list. Add yourself and your friends with Add player (Ctrl+N).",
        "Ingen statistikk for %1 ennå. Den hentes ved neste oppdatering (Oppdater alle, F5).":
            "No statistics for %1 yet. They are fetched at the next refresh (Refresh all, F5).",
        "Sist online: %1": "Last online: %1"},
    "GameLaunch": {
        "Yeah right, in your dreams...!\r\nDu må jo først kjøpe \"Special Forces\" din \"ZIVO\" jævel!\r\n\r\nGo get your knitting...!":
            "Yeah right, in your dreams...!\r\nYou have to buy \"Special Forces\" first, you \"ZIVO\" devil!\r\n\r\nGo get your knitting...!",
        "Kan ikke bli med på serveren til %1: serveren har ingen gyldig adresse.":
            "Cannot join %1's server: the server has no valid address.",
        "Fant ikke Battlefield 2. Programmet ble lett etter i %1.":
            "Battlefield 2 was not found. The program was looked for in %1.",
    },
    "GridCells": {
        "ikke online":
            "not online",
        "online: %1":
            "online: %1",
        "bedre siden forrige avslutt":
            "better since the last exit",
        "dårligere siden forrige avslutt":
            "worse since the last exit",
        "Navn": "Name", "Grad": "Rank", "Global": SAME, "SPH": SAME, "Accuracy": SAME,
                  "K / D / R": SAME, "Kills PR": SAME, "Deaths PR": SAME, "Time": SAME,
                  "Status": SAME, "PID": SAME},
    "HistoryFigures": {
        "Poeng per time": "Score per hour", "K/D": SAME, "Treffsikkerhet": "Accuracy",
        "Drap per runde": "Kills per round", "Død per runde": "Deaths per round", "Poeng": "Score",
        "7 dager": "7 days", "30 dager": "30 days", "Ett år": "A year", "Alt": "All",
        "Siste %1 dager: %2": "Last %1 days: %2", "1 måling siden %1": "1 snapshot since %1",
        "%1 målinger siden %2": "%1 snapshots since %2",
    },
    "HoverHints": {
        "Ikke kjent ennå: kommer med neste oppdatering.":
            "Not known yet: it comes with the next refresh.",
        "%1t %2m %3s ":
            "%1h %2m %3s ",
        "Siden: %1\nSpilletid pr. dag: %2":
            "Since: %1\nPlay time per day: %2",
        "Fra historikken, %1": "From the history, %1", "Score per hour": SAME, "Kills / Deaths / Ratio": SAME,
                   "Kills per round": SAME, "Deaths per round": SAME},
    "OnlineSource": {"Runden: %1 poeng, %2 drap, %3 døde": "This round: %1 points, %2 kills, %3 deaths"},
    "PlayerActions": {
        "Henter svar for %1 spillere …":
            "Fetching the replies for %1 players …",
        "Oppdaterer %1 av %2: %3 (%4)":
            "Refreshing %1 of %2: %3 (%4)",
        "Henter serverlisten …":
            "Fetching the server list …",
        "Ser etter %1 av %2: %3":
            "Looking for %1 of %2: %3",
        "Fant ingen spiller \"%1\" på %2. Tallvik følger standardspilleren til du legger deg til med \"Legg til spiller\".":
            "No player \"%1\" was found on %2. Tallvik follows the default player until you add yourself with \"Add player\".",
        "\"%1\" vil automatisk bli oppdatert ved oppstart.": "\"%1\" will be refreshed at every start.",
    },
    "TCommandLine": {
        'kan ikke lese %1 (%2)':
            'cannot read %1 (%2)',
        '%1 finnes ikke':
            '%1 does not exist',
        'ukjent format «%1» for historikken; csv eller json':
            'unknown format “%1” for the history; csv or json',
        'ukjent tid «%1»; 30d, 12h, 2w, 1y eller en dato som 2026-11-01':
            'unknown time “%1”; 30d, 12h, 2w, 1y or a date such as 2026-11-01',
        'ingen historikk ved siden av %1':
            'no history beside %1',
        'spiller %1 er ikke i historikken ved siden av %2':
            'player %1 is not in the history beside %2',
        '%1 måling(er) med en tid ingen kalender kan vise ble utelatt':
            '%1 snapshot(s) with a time no calendar can name were left out',
        'ukjent format «%1»; text, csv eller json':
            'unknown format “%1”; text, csv or json',
        '«%1» er ingen spiller-id':
            '“%1” is not a player id',
        'ingen karriere':
            'no career',
        'serverlisten kunne ikke hentes fra %1':
            'the server list could not be fetched from %1',
        'bare en del av serverlisten kom; det som kom, skrives ut':
            'only part of the server list came; what came is printed',
        '--report, --history, --career og --servers går ikke sammen; bruk én av dem':
            '--report, --history, --career and --servers do not go together; use one of them',
        '--filter og --friends hører til --servers':
            '--filter and --friends go with --servers',
        '--servers tar bare --filter, --friends, --format og --players':
            '--servers takes only --filter, --friends, --format and --players',
        '--career tar bare --format og --players':
            '--career takes only --format and --players',
        'ingenting å gjøre; se tallvik --help':
            'nothing to do; see tallvik --help',
        'ukjent kolonne «%1»':
            'unknown column “%1”',
        'Tallvik kjører med %1; ingenting ble lagret':
            'Tallvik is running with %1; nothing saved',
        'kan ikke bruke mappen %1 (%2); ingenting ble lagret':
            'cannot use the folder %1 (%2); nothing saved',
        "Skriv ut serverlisten med vennene på hver server.":
            "Print the server list with the friends on each server.",
        "Bare servere med teksten i navn eller kart.":
            "Only servers with the text in their name or map.",
        "Bare servere med spillere du følger.":
            "Only servers with players you follow.",
        "Skriv ut karrieren til en spiller: grad, neste grad, utmerkelser.":
            "Print a player's career: rank, next rank, awards.",
        "Tallvik: statistikk for Battlefield 2-spillerne du følger.":
            "Tallvik: statistics of the Battlefield 2 players you follow.",
        "Skriv ut spillerne slik rutenettet viser dem.": "Print the players as the grid shows them.",
        "Oppdater spillerne fra statistikktjenesten først.":
            "Refresh the players from the statistics service first.",
        "Lagre de oppdaterte tallene i Players.ini, som ved avslutt.":
            "Save the refreshed figures in Players.ini, as the exit does.",
        "Utskriften: text, csv eller json.": "The output: text, csv or json.",
        "Sorter etter en kolonne (navnet eller nummeret fra 1).":
            "Sort by a column (its name or its number from 1).",
        "En annen Players.ini.": "Another Players.ini.",
        "Skriv ut historikken til en spiller: en linje per måling.":
            "Print a player's history: one line per snapshot.",
        "Historikken fra: 30d, 12h, 2w, 1y eller en dato 2026-11-01.":
            "The history from: 30d, 12h, 2w, 1y or a date 2026-11-01.",
    },
    "TFriendAlerts": {"%1 spiller nå på %2 (%3)": "%1 is playing on %2 (%3)"},
    "TGradientDialog": {"&OK": SAME},
    "THistory": {
        'en fil fra en annen database ligger der; historikken blir der den er':
            'a file of another database lies there; the history stays where it is',
        'en annen database kom i veien':
            'another database got in the way',
        "Historikken er av: %1 er skadet (%2); filen får være som den er.":
            "History is off: %1 is damaged (%2); the file is left as it is.",
        "Historikken er av: %1 svarte ikke i tide.":
            "History is off: %1 did not answer in time.",
        "Historikken er av: %1 kan ikke leses (%2).":
            "History is off: %1 cannot be read (%2).",
        "Historikken er av: %1 er ikke slik programmet laget den; filen får være som den er.":
            "History is off: %1 is not as the program made it; the file is left as it is.",
        "Historikken er av: %1 kan ikke åpnes (%2).": "History is off: %1 cannot be opened (%2).",
        "Historikken er av: %1 er ingen database programmet kan lese.":
            "History is off: %1 is not a database the program can read.",
        "Historikken er av: %1 tilhører et annet program; den får være som den er.":
            "History is off: %1 belongs to another program; it is left as it is.",
        "Historikken er av: %1 er skrevet av en nyere Tallvik.":
            "History is off: %1 was written by a newer Tallvik.",
        "Historikken er av: %1 kan ikke skrives (%2).": "History is off: %1 cannot be written (%2).",
    },
    "TListActions": {
        "Oppstart ved innlogging kunne ikke endres (%1).":
            "Starting at login could not be changed (%1).",
        "Vil du slette spilleren?": "Do you want to delete the player?",
        "Historikken er ikke klar ennå.": "The history is not ready yet.",
        "Online status denne": "Online status of this one", "Oppdater alt denne": "Refresh all of this one",
        "Historikk…": "History…", "Oppdater": "Refresh", "Alle": "All",
    },
    "TPHPData": {
        "Kan ikke hente statistikk: %1": "Cannot fetch statistics: %1",
        "Kan ikke hente statistikk: nettverket har ingen adresse":
            "Cannot fetch statistics: the network has no address",
    },
    "TPlayerDetails": {
        "Karriere":
            "Career",
        "Grad":
            "Rank",
        "Land":
            "Country",
        "Favorittarmé og -kit":
            "Favourite army and kit",
        "Favoritt":
            "Favourite",
        "Endring siden forrige avslutt":
            "Change since the last exit",
        "Grad: %1":
            "Rank: %1",
        "Favoritt: %1":
            "Favourite: %1",
        "Land: %1":
            "Country: %1",
        "Time": SAME, "Kills": SAME, "Deaths": SAME, "Ratio": SAME, "Road Kills": SAME,
        "Armor:": SAME, "Aviator:": SAME, "Air Defense:": SAME, "Helicopter:": SAME,
        "Transport:": SAME, "Ground Defense:": SAME, "Total:": SAME, "Averages:": SAME,
        "Vehicles": SAME, "W/K": SAME, "L/D": SAME, "Wins / Kills": SAME, "Losses / Deaths": SAME,
        "Army:": SAME, "Weapon:": SAME, "Vehicle:": SAME, "Kit:": SAME, "Map:": SAME, "Fav.": SAME,
        "Global:": SAME, "Time:": SAME, "Accuracy:": SAME, "Kills / Deaths / Ratio:": SAME,
        "Kills / Deaths per round:": SAME, "Historikk:": "History:", "Misc.": SAME,
    },
    "TPresenceActions": {
        'Du følger ikke %1 lenger, så Tallvik blir ikke med på serveren.':
            'You no longer follow %1, so Tallvik does not join the server.',
        "Bli med":
            "Join",
        "Vis":
            "Show",
        "Battlefield 2 kunne ikke startes (%1).": "Battlefield 2 could not be started (%1)."},
    "TStatsReplies": {
        "Kunne ikke hente statistikken for spiller %1 (%2).":
            "Could not fetch the statistics of player %1 (%2).",
        "Fant ingen statistikk for spiller %1.": "No statistics were found for player %1.",
        "Fant ingen statistikk for spiller %1 (%2).": "No statistics were found for player %1 (%2).",
    },
    "TToolStrip": {
        "Servere: alle servere og hvem som spiller der":
            "Servers: every server and who plays there",
        "Legg til spiller": "Add player", "Slett spiller": "Delete player",
        "IKKE lagre oppdatert statistikk ved avslutt": "Do NOT save refreshed statistics at exit",
        "Oppdater alle": "Refresh all",
        "Angi spiller som skal vises ved oppstart": "Choose the player shown at start-up",
        "Oppdater online status for alle": "Refresh the online status of all",
        "Vis mer statistikk på %1": "Show more statistics on %1",
        "Historikk: tallene over tid": "History: the figures over time",
        "Nytt i siste versjon": "New in the latest version", "Til informasjon": "About",
        "Let's play...": SAME,
        "Oppsett: nettverk, online status og varsler": "Setup: network, online status and alerts",
        "Last ned siste versjon": "Download the latest version",
        "Spiller": "Player", "Oppdater": "Refresh", "Informasjon": "Information",
        "Let's play": SAME, "Oppsett": "Setup", "Last ned": "Download",
        "Lagre oppdatert statistikk ved avslutt": "Save refreshed statistics at exit",
    },
    "TdlgExcept": {
        "Vis &detaljer": "Show &details", "&Lagre til fil": "&Save to file",
        "&Send feilen": "S&end the error", "Skjul &detaljer": "Hide &details",
        "Log files (*.Log)": SAME, "Rapporten ble ikke lagret: %1": "The report was not saved: %1",
    },
    "TdlgHistorikk": {
        "tallvik-historikk":
            "tallvik-history",
        "Historikken begynner nå: hver oppdatering legger til et punkt.":
            "The history begins now: every refresh adds a point.",
        "Ingen": "None", "Historikk": "History", "Tall:": "Figure:", "og:": "and:",
        "Periode:": "Period:", "Lagre som CSV…": "Save as CSV…", "Lagre bilde…": "Save picture…",
        "Lukk": "Close", "Lagre som CSV": "Save as CSV", "Kunne ikke lagre %1.": "Could not save %1.",
        "Lagre bilde": "Save picture",
        "Heltrukket: %1  ·  Stiplet: %2": "Solid: %1  ·  Dashed: %2",
        "Ingen historikk i denne perioden ennå.": "No history in this period yet.",
    },
    "TdlgInnstillinger": {
        "(ikke funnet)":
            "(not found)",
        "Brukernavn:": "User name:", "Passord:": "Password:", "&Avbryt": "&Cancel"},
    "TdlgLeggTilSpiller": {
        "Legg til spiller(e).": "Add player(s).",
        "Oppgi NICK eller PID (PlayerID)": "Enter NICK or PID (PlayerID)",
        "(Flere skilles med komma)": "(Separate several with commas)",
        "Nettverket spillerne er på": "The network the players are on", "&Avbryt": "&Cancel",
    },
    "TdlgNyheter": {"Nyheter ": "News "},
    "TdlgOppsett": {
        "Spillet får brukernavn og passord som argumenter, så andre brukere på maskinen kan se dem i prosesslisten mens spillet kjører.":
            "The game gets the user name and password as arguments, so other users of the machine can see them in the process list while the game runs.",
        " spillere":
            " players",
        "Aldri":
            "Never",
        "Varsle når en favorittserver har minst så mange spillere":
            "Alert when a favourite server has at least this many players",
        "Varsle om favorittserver fra:":
            "Favourite server alert from:",
        "Passord:":
            "Password:",
        "Passordet til spillet lagres i systemets nøkkelring.":
            "The game's password is kept in the system's keyring.",
        "Ingen nøkkelring svarer, så passordet til spillet lagres i Players.ini.":
            "No keyring answers, so the game's password is kept in Players.ini.",
        "Passordet til spillet lagres i systemets nøkkelring der en svarer, ellers i Players.ini.":
            "The game's password is kept in the system's keyring where one answers, else in Players.ini.",
        "Kjør videre i systemfeltet når vinduet lukkes":
            "Keep running in the tray when the window is closed",
        "Start i systemfeltet ved innlogging":
            "Start in the tray at login",
        "Oppsett": "Setup", "Nettverk for nye spillere:": "Network for new players:",
        "Egen server, adresse:": "Own server, address:", "Navn: verdi | Navn: verdi": "Name: value | Name: value",
        "Egen server, hoder:": "Own server, headers:",
        "Serverlisten (alle servere)": "The server list (all servers)",
        "Servernettleseren (søk per spiller)": "The server browser (a search per player)",
        "Online status fra:": "Online status from:", "Av": "Off",
        "Sjekk online status hvert:": "Check online status every:",
        "Varsle når en venn begynner å spille": "Tell me when a friend starts playing",
        "Som systemet": "As the system", "Gjelder fra neste start": "Takes effect at the next start",
        "Språk:": "Language:", "&Avbryt": "&Cancel",
    },
    "TdlgVelkommen": {
        "Adresse:":
            "Address:",
        "Navn: verdi | Navn: verdi":
            "Name: value | Name: value",
        "Hoder:":
            "Headers:",
        "Velkommen til Tallvik": "Welcome to Tallvik", "Velkommen til Tallvik!": "Welcome to Tallvik!",
        "Tallvik følger deg og vennene dine i Battlefield 2. Hvilket nettverk spiller du på, og hva er nicket eller spiller-id-en din?":
            "Tallvik follows you and your friends in Battlefield 2. Which network do you play on, and what is your nick or player id?",
        "Nettverk:": "Network:", "Nick eller spiller-id": "Nick or player id", "Deg:": "You:",
        "&Senere": "&Later",
    },
    "TfrmDownload": {"Last ned siste...": "Download the latest...", "Avbryt": "Cancel"},
    "main": {
        "En ny start av Tallvik kan ikke vise dette vinduet (%1).":
            "A second start of Tallvik cannot show this window (%1).",
        "Tallvik kan ikke bruke mappen %1 (%2).":
            "Tallvik cannot use the folder %1 (%2).",
        "Tallvik kjører allerede med %1.": "Tallvik is already running with %1."
    },
    "TSettingsFile": {
        "%1 kan ikke leses som en innstillingsfil: %2. Filen blir ikke skrevet over.":
            "%1 cannot be read as a settings file: %2. The file will not be written over.",
        "den inneholder binære data":
            "it holds binary data",
        "linje %1 begynner en seksjon uten \"]\"":
            "line %1 begins a section without \"]\"",
        "den har ingen seksjon":
            "it has no section",
    },
    "TNoticeBoard": {
        "%1 Det samme gjaldt én spiller til.":
            "%1 The same went for one more player.",
        "%1 Det samme gjaldt %2 spillere til.":
            "%1 The same went for %2 more players.",
        "Fant ingen spiller %1 på %2.":
            "No player %1 was found on %2.",
    },
    "TPlayerPasses": {
        "Venter på %1 for å finne %2 (%3). Tallvik prøver igjen ved neste oppdatering og neste oppstart.":
            "Waiting for %1 to find %2 (%3). Tallvik tries again at the next refresh and the next start.",
        "Kunne ikke spørre %1 etter %2 (%3).":
            "Could not ask %1 for %2 (%3).",
    },
    "TMessageBar": {
        "Vis alle meldingene":
            "Show every message",
        "Prøv igjen":
            "Try again",
        "Lukk meldingen":
            "Close the message",
        "(og %1 til)":
            "(and %1 more)",
    },
    "TErrorReport": {
        "Feil i programmet \"Tallvik\"":
            "Error in the program \"Tallvik\"",
    },
    "TNetwork": {
        "EGEN":
            "OWN",
        "Egen server":
            "Own server",
    },
    "TlocTallvik": {
        "Tallvik kjører videre i systemfeltet og sier fra når vennene dine begynner å spille. Velg «Avslutt» i menyen der for å avslutte.":
            "Tallvik keeps running in the tray and tells you when your friends start playing. Choose “Quit” in its menu to end it.",
        "Oppdater valgt spiller":
            "Refresh the chosen player",
        "Avslutt":
            "Quit",
    },
    "TrayView": {
        "Tallvik – ingen venner spiller nå":
            "Tallvik – no friends are playing now",
        "Tallvik – 1 venn spiller nå":
            "Tallvik – 1 friend is playing now",
        "Tallvik – %1 venner spiller nå":
            "Tallvik – %1 friends are playing now",
        "Følger Battlefield 2-spillerne dine fra systemfeltet":
            "Follows your Battlefield 2 players from the tray",
    },
    "TTray": {
        "Vis Tallvik":
            "Show Tallvik",
        "Oppdater alle":
            "Refresh all",
        "Avslutt":
            "Quit",
    },
    "CareerView": {
        '%1 krever også %2 timer spilt':
            '%1 also needs %2 hours played',
        '%1 krever også %2 timer spilt: %3 timer igjen':
            '%1 also needs %2 hours played: %3 hours to go',
        '%1 krever også %2 timer spilt: nådd':
            '%1 also needs %2 hours played: reached',
        'Til %1 mangler: %2':
            '%1 still needs: %2',
        '%1 vunnet %2':
            '%1 won %2',
        'Ukjent merke %1':
            'Unknown badge %1',
        'Ukjent utmerkelse %1':
            'Unknown award %1',
        ', %1 kan velges ennå':
            ', %1 still to choose',
        'Poengsummen %1 fra tjenesten kan ikke være en poengsum.':
            'The score %1 from the service cannot be a score.',
        "vunnet %1":
            "won %1",
        "%1 gis av tjenesten; den nås ikke med poeng.":
            "%1 is given by the service; it is not reached by points.",
        "%1 poeng igjen til %2":
            "%1 points to go to %2",
        "Poengene til %1 er nådd":
            "The points for %1 are reached",
        "Høyeste grad":
            "Highest rank",
        "%1: ikke vunnet ennå":
            "%1: not won yet",
        "%1: vunnet %2 ganger":
            "%1: won %2 times",
        "Hentet %1":
            "Fetched %1",
        "Karrieren er ikke hentet ennå.":
            "The career has not been fetched yet.",
        "Mangler: %1":
            "Missing: %1",
        "%1 er forfremmet til %2":
            "%1 was promoted to %2",
        "%1 har vunnet %2":
            "%1 has won %2",
    },
    "TCareerFetch": {
        "Karrieren til spiller %1 kunne ikke hentes (%2).":
            "The career of player %1 could not be fetched (%2).",
    },
    "TCareerReplies": {
        "svaret er tomt":
            "the reply is empty",
        "tjenesten svarte med en feil":
            "the service answered with an error",
        "svaret er ikke i tjenestens format":
            "the reply is not in the service's format",
        "linje %1 passer ikke til overskriften":
            "line %1 does not match its header",
        "linje %1 er ukjent":
            "line %1 is unknown",
        "svaret er kuttet av":
            "the reply is cut off",
        "svaret har ingen liste over utmerkelser":
            "the reply has no list of awards",
        "utmerkelsen «%1» har ugyldige tall":
            "the award “%1” has invalid numbers",
        "svaret har ingen liste over våpen å låse opp":
            "the reply has no list of unlocks",
        "antallet våpen å låse opp er ugyldig":
            "the number of unlocks is invalid",
        "våpenet «%1» har en ugyldig tilstand":
            "the unlock “%1” has an invalid state",
    },
    "TCareerActions": {
        "Henter karrieren …":
            "Fetching the career …",
        "Vis":
            "Show",
    },
    "TCareerTab": {
        'Ingen vunnet ennå.':
            'None won yet.',
        'Vunnet: %1':
            'Won: %1',
        "Grad nå":
            "Rank now",
        "Neste grad":
            "Next rank",
        "Poeng mot neste grad":
            "Points towards the next rank",
        "Merker":
            "Badges",
        "Medaljer":
            "Medals",
        "Bånd":
            "Ribbons",
        "Våpen å låse opp":
            "Unlocks",
        "Neste grad krever også: %1":
            "The next rank also needs: %1",
        "%1 av %2 valgt":
            "%1 of %2 chosen",
    },
    "CareerReport": {
        "Grad: %1":
            "Rank: %1",
        "Neste grad: %1":
            "Next rank: %1",
        "Merker:":
            "Badges:",
        "Medaljer:":
            "Medals:",
        "Bånd:":
            "Ribbons:",
        "ingen":
            "none",
        "Våpen å låse opp: %1 av %2 valgt":
            "Unlocks: %1 of %2 chosen",
    },
    "ServerReport": {
        "Navn":
            "Name",
        "Spillere":
            "Players",
        "Kart":
            "Map",
        "Spillmodus":
            "Game mode",
        "Passord":
            "Password",
        "Adresse":
            "Address",
        "Venner":
            "Friends",
        "ja":
            "yes",
    },
    "TFavouriteAlerts": {
        "Favorittserveren %1 har nå %2 spillere":
            "The favourite server %1 now has %2 players",
    },
    "TLiveListCache": {
        "Serverlisten kunne ikke hentes.":
            "The server list could not be fetched.",
        "Hentet %1":
            "Fetched %1",
        "Bare en del av listen kom.":
            "Only part of the list came.",
        "Den siste hentingen mislyktes; listen er %1 minutter gammel.":
            "The last fetch failed; the list is %1 minutes old.",
    },
    "TdlgServerPassword": {
        "Passord til serveren":
            "Server password",
        "Serveren «%1» krever passord for å bli med.":
            "The server “%1” needs a password to join.",
        "Passord":
            "Password",
        "&Avbryt":
            "&Cancel",
    },
    "TServerTable": {
        "%1 servere, %2 spillere.":
            "%1 servers, %2 players.",
        "Viser %1 servere, %2 spillere.":
            "Showing %1 servers, %2 players.",
    },
    "TServerModel": {
        "Navn":
            "Name",
        "Spillere":
            "Players",
        "Kart":
            "Map",
        "Spillmodus":
            "Game mode",
        "Passord":
            "Password",
        "Venner":
            "Friends",
        "ja":
            "yes",
        "Favorittserver":
            "Favourite server",
        "Ikke favoritt":
            "Not a favourite",
        "Favorittservere først":
            "Favourite servers first",
    },
    "TServerWindow": {
        "Ikke tomme":
            "Not empty",
        "Ikke fulle":
            "Not full",
        "Uten passord":
            "No password",
        "Med venner":
            "With friends",
        "Servere":
            "Servers",
        "Søk i navn og kart":
            "Search names and maps",
        "Kart":
            "Map",
        "Spillmodus":
            "Game mode",
        "&Oppdater":
            "&Refresh",
        "Henter serverlisten":
            "Fetching the server list",
        "Tag":
            SAME,
        "Navn":
            "Name",
        "Poeng":
            "Score",
        "Drap":
            "Kills",
        "Døde":
            "Deaths",
        "Lag":
            "Team",
        "Spillerne på serveren":
            "The players on the server",
        "★ &Favoritt":
            "★ &Favourite",
        "Stjernemerk serveren: favorittene står først":
            "Star the server: favourites come first",
        "&Følg":
            "F&ollow",
        "Legg spilleren til i listen din":
            "Add the player to your list",
        "&Bli med":
            "&Join",
        "Start Battlefield 2 på serveren":
            "Start Battlefield 2 on the server",
        "Alle kart":
            "All maps",
        "Alle spillmoduser":
            "All game modes",
        "Velg en server for å se spillerne.":
            "Choose a server to see its players.",
        "Spillere på %1":
            "Players on %1",
        "☆ Ikke &favoritt":
            "☆ Not a &favourite",
        " (bot)":
            " (bot)",
        "Du følger denne spilleren":
            "You follow this player",
        "Henter serverlisten …":
            "Fetching the server list …",
        "Hvilket nettverk spiller %1 på?":
            "Which network does %1 play on?",
    },
    "TdlgNetwork": {
        "Følg spiller":
            "Follow player",
        "Nettverk":
            "Network",
        "&Avbryt":
            "&Cancel",
    },
    "CustomNetworkProblems": {
        "Egen server trenger en adresse som begynner med http:// eller https:// og har et vertsnavn, eventuelt med en port fra 1 til 65535.":
            "Your own server needs an address that begins with http:// or https:// and has a host name, optionally with a port from 1 to 65535.",
        "Adressen må begynne med http:// eller https:// og ha et vertsnavn, eventuelt med en port fra 1 til 65535.":
            "The address must begin with http:// or https:// and have a host name, optionally with a port from 1 to 65535.",
        "Hver hodelinje må være «Navn: verdi», uten kontrolltegn.":
            "Each header line must be “Name: value”, without control characters.",
    },
    "PasswordPlace": {
        "Passordet til spillet ligger i systemets nøkkelring, men nøkkelringen svarer ikke nå.":
            "The game's password is in the system keyring, but the keyring does not answer now.",
        "Passordet til spillet ligger i systemets nøkkelring.":
            "The game's password is in the system keyring.",
        "Ingen passord til spillet er lagret.":
            "No password for the game is saved.",
        "Ingen nøkkelring svarer, så passordet til spillet ligger i Players.ini.":
            "No keyring answers, so the game's password is in Players.ini.",
        "Passordet til spillet ligger i Players.ini og flyttes til systemets nøkkelring ved avslutt der en svarer.":
            "The game's password is in Players.ini and moves to the system keyring at exit where one answers.",
    },
}

# Play sessions and the week.
SESSIONS = {
    "PlaySessions": {
        "%1 min": SAME, "%1 t": "%1 h", "%1 t %2 min": "%1 h %2 min",
        "%1 spilte %2: %3 poeng, K/D %4": "%1 played %2: %3 points, K/D %4",
        "spilte mellom %1 og %2": "played between %1 and %2",
        "før %1": "before %1", "–(pågår)": "–(going on)", "etter %1": "after %1",
        "minst %1": "at least %1",
    },
    "SessionReport": {
        "Når": "When", "Online": SAME, "Spilt": "Played", "Poeng": "Score", "Drap": "Kills",
        "Dødsfall": "Deaths", "K/D": SAME, "Poeng/min": "Score/min", "Grad": "Rank",
        "Utmerkelser": "Awards", "Servere og kart": "Servers and maps",
        "Siste sju døgn: fra %1 %2": "The last seven days: from %1 %2",
        "Spiller": "Player", "Økter": "Sessions", "Beste økt": "Best session",
    },
    "TCommandLine": {
        "Skriv ut øktene til en spiller: når, hvor lenge, poeng, K/D, nyeste først.":
            "Print a player's play sessions: when, how long, score, K/D, newest first.",
        "Skriv ut uken: spillerne etter poeng de siste sju døgnene.":
            "Print the week: the players by score over the last seven days.",
        "--report, --history, --career, --servers, --sessions og --week går ikke sammen; bruk én av dem":
            "--report, --history, --career, --servers, --sessions and --week do not go together; use one of them",
        "--week tar bare --format og --players": "--week takes only --format and --players",
        "--sessions tar bare --since, --format og --players":
            "--sessions takes only --since, --format and --players",
    },
    "TimeTexts": {
        "man.": "Mon", "tir.": "Tue", "ons.": "Wed", "tor.": "Thu", "fre.": "Fri", "lør.": "Sat",
        "søn.": "Sun",
    },
    "TListActions": {"Økter…": "Sessions…"},
    "TPlayerDetails": {
        "Økter…": "Sessions…",
        "Hva spilleren gjorde i hver økt: når, hvor lenge, poeng og K/D":
            "What the player did in each session: when, how long, score and K/D",
    },
    "TSessionActions": {
        "Vis økter": "Show sessions",
        "Historikken er ikke klar ennå.": "The history is not ready yet.",
    },
    "TToolStrip": {
        "Denne uken: hvem spilte mest de siste sju dagene":
            "This week: who played most in the last seven days",
    },
    "TTray": {"Denne uken": "This week"},
    "TdlgDenneUken": {
        "Denne uken": "This week",
        "Poeng, spilletid og K/D er det spillerne vant i disse sju døgnene, fra oppdateringene i historikken. Dobbeltklikk en spiller for å se øktene.":
            "Score, time played and K/D are what the players won in these seven days, from the refreshes in the history. Double-click a player to see the sessions.",
        "Lukk": "Close",
    },
    "TdlgOkter": {
        "Økter": "Sessions", "Spiller:": "Player:",
        "Tidene er når online-sjekken så spilleren: «før» og «etter» betyr at Tallvik ikke så begynnelsen eller slutten. Tallene er forskjellen mellom oppdateringene rundt økten. «Spilte mellom» er spill sett bare mellom to oppdateringer.":
            "The times are when the online check saw the player: \"before\" and \"after\" mean Tallvik did not see the start or the end. The figures are the difference between the refreshes around the session. \"Played between\" is play seen only between two refreshes.",
        "Lukk": "Close", "Økter – %1": "Sessions – %1", "Poeng/min": "Score/min", "K/D": SAME,
        "Heltrukket: poeng per minutt  ·  Stiplet: K/D": "Solid: score per minute  ·  Dashed: K/D",
        "Ingen økter ennå. Tallvik ser økter når online-sjekken er på og programmet kjører mens spilleren spiller.":
            "No sessions yet. Tallvik sees sessions when the online check is on and the program runs while the player plays.",
    },
    "TdlgOppsett": {
        "Varsle når en venn slutter å spille, med økten":
            "Alert when a friend stops playing, with the session",
    },
}
for _context, _texts in SESSIONS.items():
    ENGLISH.setdefault(_context, {}).update(_texts)

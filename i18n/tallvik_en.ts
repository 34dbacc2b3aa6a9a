<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="nb_NO">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Kunne ikke lagre</source>
        <translation>Could not save</translation>
    </message>
    <message>
        <source>Kunne ikke lese</source>
        <translation>Could not read</translation>
    </message>
</context>
<context>
    <name>CareerReport</name>
    <message>
        <source>Grad: %1</source>
        <translation>Rank: %1</translation>
    </message>
    <message>
        <source>Neste grad: %1</source>
        <translation>Next rank: %1</translation>
    </message>
    <message>
        <source>Merker:</source>
        <translation>Badges:</translation>
    </message>
    <message>
        <source>Medaljer:</source>
        <translation>Medals:</translation>
    </message>
    <message>
        <source>Bånd:</source>
        <translation>Ribbons:</translation>
    </message>
    <message>
        <source>ingen</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Våpen å låse opp: %1 av %2 valgt</source>
        <translation>Unlocks: %1 of %2 chosen</translation>
    </message>
</context>
<context>
    <name>CareerView</name>
    <message>
        <source>vunnet %1</source>
        <translation>won %1</translation>
    </message>
    <message>
        <source>%1 gis av tjenesten; den nås ikke med poeng.</source>
        <translation>%1 is given by the service; it is not reached by points.</translation>
    </message>
    <message>
        <source>%1 poeng igjen til %2</source>
        <translation>%1 points to go to %2</translation>
    </message>
    <message>
        <source>Poengene til %1 er nådd</source>
        <translation>The points for %1 are reached</translation>
    </message>
    <message>
        <source>Høyeste grad</source>
        <translation>Highest rank</translation>
    </message>
    <message>
        <source>%1: ikke vunnet ennå</source>
        <translation>%1: not won yet</translation>
    </message>
    <message>
        <source>%1: vunnet %2 ganger</source>
        <translation>%1: won %2 times</translation>
    </message>
    <message>
        <source>Hentet %1</source>
        <translation>Fetched %1</translation>
    </message>
    <message>
        <source>Karrieren er ikke hentet ennå.</source>
        <translation>The career has not been fetched yet.</translation>
    </message>
    <message>
        <source>Mangler: %1</source>
        <translation>Missing: %1</translation>
    </message>
    <message>
        <source>%1 er forfremmet til %2</source>
        <translation>%1 was promoted to %2</translation>
    </message>
    <message>
        <source>%1 har vunnet %2</source>
        <translation>%1 has won %2</translation>
    </message>
    <message>
        <source>Poengsummen %1 fra tjenesten kan ikke være en poengsum.</source>
        <translation>The score %1 from the service cannot be a score.</translation>
    </message>
    <message>
        <source>%1 krever også %2 timer spilt</source>
        <translation>%1 also needs %2 hours played</translation>
    </message>
    <message>
        <source>%1 krever også %2 timer spilt: %3 timer igjen</source>
        <translation>%1 also needs %2 hours played: %3 hours to go</translation>
    </message>
    <message>
        <source>%1 krever også %2 timer spilt: nådd</source>
        <translation>%1 also needs %2 hours played: reached</translation>
    </message>
    <message>
        <source>Til %1 mangler: %2</source>
        <translation>%1 still needs: %2</translation>
    </message>
    <message>
        <source>%1 vunnet %2</source>
        <translation>%1 won %2</translation>
    </message>
    <message>
        <source>Ukjent merke %1</source>
        <translation>Unknown badge %1</translation>
    </message>
    <message>
        <source>Ukjent utmerkelse %1</source>
        <translation>Unknown award %1</translation>
    </message>
    <message>
        <source>, %1 kan velges ennå</source>
        <translation>, %1 still to choose</translation>
    </message>
</context>
<context>
    <name>CustomNetworkProblems</name>
    <message>
        <source>Egen server trenger en adresse som begynner med http:// eller https:// og har et vertsnavn, eventuelt med en port fra 1 til 65535.</source>
        <translation>Your own server needs an address that begins with http:// or https:// and has a host name, optionally with a port from 1 to 65535.</translation>
    </message>
    <message>
        <source>Adressen må begynne med http:// eller https:// og ha et vertsnavn, eventuelt med en port fra 1 til 65535.</source>
        <translation>The address must begin with http:// or https:// and have a host name, optionally with a port from 1 to 65535.</translation>
    </message>
    <message>
        <source>Hver hodelinje må være «Navn: verdi», uten kontrolltegn.</source>
        <translation>Each header line must be “Name: value”, without control characters.</translation>
    </message>
</context>
<context>
    <name>DetailsView</name>
    <message>
        <source>Sist online: %1</source>
        <translation>Last online: %1</translation>
    </message>
    <message>
        <source>Ingen spillere i listen. Legg til deg selv og vennene dine med Legg til spiller (Ctrl+N).</source>
        <translation>No players in the list. Add yourself and your friends with Add player (Ctrl+N).</translation>
    </message>
    <message>
        <source>Ingen statistikk for %1 ennå. Den hentes ved neste oppdatering (Oppdater alle, F5).</source>
        <translation>No statistics for %1 yet. They are fetched at the next refresh (Refresh all, F5).</translation>
    </message>
</context>
<context>
    <name>GameLaunch</name>
    <message>
        <source>Yeah right, in your dreams...!<byte value="xd"/>
Du må jo først kjøpe &quot;Special Forces&quot; din &quot;ZIVO&quot; jævel!<byte value="xd"/>
<byte value="xd"/>
Go get your knitting...!</source>
        <translation>Yeah right, in your dreams...!<byte value="xd"/>
You have to buy &quot;Special Forces&quot; first, you &quot;ZIVO&quot; devil!<byte value="xd"/>
<byte value="xd"/>
Go get your knitting...!</translation>
    </message>
    <message>
        <source>Kan ikke bli med på serveren til %1: serveren har ingen gyldig adresse.</source>
        <translation>Cannot join %1&apos;s server: the server has no valid address.</translation>
    </message>
    <message>
        <source>Fant ikke Battlefield 2. Programmet ble lett etter i %1.</source>
        <translation>Battlefield 2 was not found. The program was looked for in %1.</translation>
    </message>
</context>
<context>
    <name>GridCells</name>
    <message>
        <source>Navn</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>SPH</source>
        <translation>SPH</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>K / D / R</source>
        <translation>K / D / R</translation>
    </message>
    <message>
        <source>Kills PR</source>
        <translation>Kills PR</translation>
    </message>
    <message>
        <source>Deaths PR</source>
        <translation>Deaths PR</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <source>ikke online</source>
        <translation>not online</translation>
    </message>
    <message>
        <source>online: %1</source>
        <translation>online: %1</translation>
    </message>
    <message>
        <source>bedre siden forrige avslutt</source>
        <translation>better since the last exit</translation>
    </message>
    <message>
        <source>dårligere siden forrige avslutt</source>
        <translation>worse since the last exit</translation>
    </message>
</context>
<context>
    <name>HistoryFigures</name>
    <message>
        <source>Poeng per time</source>
        <translation>Score per hour</translation>
    </message>
    <message>
        <source>K/D</source>
        <translation>K/D</translation>
    </message>
    <message>
        <source>Treffsikkerhet</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>Drap per runde</source>
        <translation>Kills per round</translation>
    </message>
    <message>
        <source>Død per runde</source>
        <translation>Deaths per round</translation>
    </message>
    <message>
        <source>Poeng</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>7 dager</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source>30 dager</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>Ett år</source>
        <translation>A year</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Siste %1 dager: %2</source>
        <translation>Last %1 days: %2</translation>
    </message>
    <message>
        <source>1 måling siden %1</source>
        <translation>1 snapshot since %1</translation>
    </message>
    <message>
        <source>%1 målinger siden %2</source>
        <translation>%1 snapshots since %2</translation>
    </message>
</context>
<context>
    <name>HoverHints</name>
    <message>
        <source>Score per hour</source>
        <translation>Score per hour</translation>
    </message>
    <message>
        <source>Kills / Deaths / Ratio</source>
        <translation>Kills / Deaths / Ratio</translation>
    </message>
    <message>
        <source>Kills per round</source>
        <translation>Kills per round</translation>
    </message>
    <message>
        <source>Deaths per round</source>
        <translation>Deaths per round</translation>
    </message>
    <message>
        <source>Fra historikken, %1</source>
        <translation>From the history, %1</translation>
    </message>
    <message>
        <source>%1t %2m %3s </source>
        <translation>%1h %2m %3s </translation>
    </message>
    <message>
        <source>Siden: %1
Spilletid pr. dag: %2</source>
        <translation>Since: %1
Play time per day: %2</translation>
    </message>
    <message>
        <source>Ikke kjent ennå: kommer med neste oppdatering.</source>
        <translation>Not known yet: it comes with the next refresh.</translation>
    </message>
</context>
<context>
    <name>OnlineSource</name>
    <message>
        <source>Runden: %1 poeng, %2 drap, %3 døde</source>
        <translation>This round: %1 points, %2 kills, %3 deaths</translation>
    </message>
</context>
<context>
    <name>PasswordPlace</name>
    <message>
        <source>Passordet til spillet ligger i systemets nøkkelring, men nøkkelringen svarer ikke nå.</source>
        <translation>The game&apos;s password is in the system keyring, but the keyring does not answer now.</translation>
    </message>
    <message>
        <source>Passordet til spillet ligger i systemets nøkkelring.</source>
        <translation>The game&apos;s password is in the system keyring.</translation>
    </message>
    <message>
        <source>Ingen passord til spillet er lagret.</source>
        <translation>No password for the game is saved.</translation>
    </message>
    <message>
        <source>Ingen nøkkelring svarer, så passordet til spillet ligger i Players.ini.</source>
        <translation>No keyring answers, so the game&apos;s password is in Players.ini.</translation>
    </message>
    <message>
        <source>Passordet til spillet ligger i Players.ini og flyttes til systemets nøkkelring ved avslutt der en svarer.</source>
        <translation>The game&apos;s password is in Players.ini and moves to the system keyring at exit where one answers.</translation>
    </message>
</context>
<context>
    <name>PlaySessions</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 t</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 t %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 spilte %2: %3 poeng, K/D %4</source>
        <translation>%1 played %2: %3 points, K/D %4</translation>
    </message>
    <message>
        <source>spilte mellom %1 og %2</source>
        <translation>played between %1 and %2</translation>
    </message>
    <message>
        <source>før %1</source>
        <translation>before %1</translation>
    </message>
    <message>
        <source>–(pågår)</source>
        <translation>–(going on)</translation>
    </message>
    <message>
        <source>etter %1</source>
        <translation>after %1</translation>
    </message>
    <message>
        <source>minst %1</source>
        <translation>at least %1</translation>
    </message>
</context>
<context>
    <name>PlayerActions</name>
    <message>
        <source>Fant ingen spiller &quot;%1&quot; på %2. Tallvik følger standardspilleren til du legger deg til med &quot;Legg til spiller&quot;.</source>
        <translation>No player &quot;%1&quot; was found on %2. Tallvik follows the default player until you add yourself with &quot;Add player&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; vil automatisk bli oppdatert ved oppstart.</source>
        <translation>&quot;%1&quot; will be refreshed at every start.</translation>
    </message>
    <message>
        <source>Henter svar for %1 spillere …</source>
        <translation>Fetching the replies for %1 players …</translation>
    </message>
    <message>
        <source>Oppdaterer %1 av %2: %3 (%4)</source>
        <translation>Refreshing %1 of %2: %3 (%4)</translation>
    </message>
    <message>
        <source>Henter serverlisten …</source>
        <translation>Fetching the server list …</translation>
    </message>
    <message>
        <source>Ser etter %1 av %2: %3</source>
        <translation>Looking for %1 of %2: %3</translation>
    </message>
</context>
<context>
    <name>ServerReport</name>
    <message>
        <source>Navn</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Spillere</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Kart</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Spillmodus</source>
        <translation>Game mode</translation>
    </message>
    <message>
        <source>Passord</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Venner</source>
        <translation>Friends</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
</context>
<context>
    <name>SessionReport</name>
    <message>
        <source>Når</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Spilt</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>Poeng</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Drap</source>
        <translation>Kills</translation>
    </message>
    <message>
        <source>Dødsfall</source>
        <translation>Deaths</translation>
    </message>
    <message>
        <source>K/D</source>
        <translation>K/D</translation>
    </message>
    <message>
        <source>Poeng/min</source>
        <translation>Score/min</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Utmerkelser</source>
        <translation>Awards</translation>
    </message>
    <message>
        <source>Servere og kart</source>
        <translation>Servers and maps</translation>
    </message>
    <message>
        <source>Siste sju døgn: fra %1 %2</source>
        <translation>The last seven days: from %1 %2</translation>
    </message>
    <message>
        <source>Spiller</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Økter</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Beste økt</source>
        <translation>Best session</translation>
    </message>
</context>
<context>
    <name>TCareerFetch</name>
    <message>
        <source>Karrieren til spiller %1 kunne ikke hentes (%2).</source>
        <translation>The career of player %1 could not be fetched (%2).</translation>
    </message>
</context>
<context>
    <name>TCareerReplies</name>
    <message>
        <source>svaret er tomt</source>
        <translation>the reply is empty</translation>
    </message>
    <message>
        <source>tjenesten svarte med en feil</source>
        <translation>the service answered with an error</translation>
    </message>
    <message>
        <source>svaret er ikke i tjenestens format</source>
        <translation>the reply is not in the service&apos;s format</translation>
    </message>
    <message>
        <source>linje %1 passer ikke til overskriften</source>
        <translation>line %1 does not match its header</translation>
    </message>
    <message>
        <source>linje %1 er ukjent</source>
        <translation>line %1 is unknown</translation>
    </message>
    <message>
        <source>svaret er kuttet av</source>
        <translation>the reply is cut off</translation>
    </message>
    <message>
        <source>svaret har ingen liste over utmerkelser</source>
        <translation>the reply has no list of awards</translation>
    </message>
    <message>
        <source>utmerkelsen «%1» har ugyldige tall</source>
        <translation>the award “%1” has invalid numbers</translation>
    </message>
    <message>
        <source>svaret har ingen liste over våpen å låse opp</source>
        <translation>the reply has no list of unlocks</translation>
    </message>
    <message>
        <source>antallet våpen å låse opp er ugyldig</source>
        <translation>the number of unlocks is invalid</translation>
    </message>
    <message>
        <source>våpenet «%1» har en ugyldig tilstand</source>
        <translation>the unlock “%1” has an invalid state</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Tallvik: statistikk for Battlefield 2-spillerne du følger.</source>
        <translation>Tallvik: statistics of the Battlefield 2 players you follow.</translation>
    </message>
    <message>
        <source>Skriv ut spillerne slik rutenettet viser dem.</source>
        <translation>Print the players as the grid shows them.</translation>
    </message>
    <message>
        <source>Oppdater spillerne fra statistikktjenesten først.</source>
        <translation>Refresh the players from the statistics service first.</translation>
    </message>
    <message>
        <source>Lagre de oppdaterte tallene i Players.ini, som ved avslutt.</source>
        <translation>Save the refreshed figures in Players.ini, as the exit does.</translation>
    </message>
    <message>
        <source>Utskriften: text, csv eller json.</source>
        <translation>The output: text, csv or json.</translation>
    </message>
    <message>
        <source>Sorter etter en kolonne (navnet eller nummeret fra 1).</source>
        <translation>Sort by a column (its name or its number from 1).</translation>
    </message>
    <message>
        <source>En annen Players.ini.</source>
        <translation>Another Players.ini.</translation>
    </message>
    <message>
        <source>Skriv ut historikken til en spiller: en linje per måling.</source>
        <translation>Print a player&apos;s history: one line per snapshot.</translation>
    </message>
    <message>
        <source>Historikken fra: 30d, 12h, 2w, 1y eller en dato 2026-11-01.</source>
        <translation>The history from: 30d, 12h, 2w, 1y or a date 2026-11-01.</translation>
    </message>
    <message>
        <source>Skriv ut karrieren til en spiller: grad, neste grad, utmerkelser.</source>
        <translation>Print a player&apos;s career: rank, next rank, awards.</translation>
    </message>
    <message>
        <source>Skriv ut serverlisten med vennene på hver server.</source>
        <translation>Print the server list with the friends on each server.</translation>
    </message>
    <message>
        <source>Bare servere med teksten i navn eller kart.</source>
        <translation>Only servers with the text in their name or map.</translation>
    </message>
    <message>
        <source>Bare servere med spillere du følger.</source>
        <translation>Only servers with players you follow.</translation>
    </message>
    <message>
        <source>kan ikke lese %1 (%2)</source>
        <translation>cannot read %1 (%2)</translation>
    </message>
    <message>
        <source>%1 finnes ikke</source>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>ukjent format «%1» for historikken; csv eller json</source>
        <translation>unknown format “%1” for the history; csv or json</translation>
    </message>
    <message>
        <source>ukjent tid «%1»; 30d, 12h, 2w, 1y eller en dato som 2026-11-01</source>
        <translation>unknown time “%1”; 30d, 12h, 2w, 1y or a date such as 2026-11-01</translation>
    </message>
    <message>
        <source>ingen historikk ved siden av %1</source>
        <translation>no history beside %1</translation>
    </message>
    <message>
        <source>spiller %1 er ikke i historikken ved siden av %2</source>
        <translation>player %1 is not in the history beside %2</translation>
    </message>
    <message>
        <source>%1 måling(er) med en tid ingen kalender kan vise ble utelatt</source>
        <translation>%1 snapshot(s) with a time no calendar can name were left out</translation>
    </message>
    <message>
        <source>ukjent format «%1»; text, csv eller json</source>
        <translation>unknown format “%1”; text, csv or json</translation>
    </message>
    <message>
        <source>«%1» er ingen spiller-id</source>
        <translation>“%1” is not a player id</translation>
    </message>
    <message>
        <source>ingen karriere</source>
        <translation>no career</translation>
    </message>
    <message>
        <source>serverlisten kunne ikke hentes fra %1</source>
        <translation>the server list could not be fetched from %1</translation>
    </message>
    <message>
        <source>bare en del av serverlisten kom; det som kom, skrives ut</source>
        <translation>only part of the server list came; what came is printed</translation>
    </message>
    <message>
        <source>--filter og --friends hører til --servers</source>
        <translation>--filter and --friends go with --servers</translation>
    </message>
    <message>
        <source>--servers tar bare --filter, --friends, --format og --players</source>
        <translation>--servers takes only --filter, --friends, --format and --players</translation>
    </message>
    <message>
        <source>--career tar bare --format og --players</source>
        <translation>--career takes only --format and --players</translation>
    </message>
    <message>
        <source>ingenting å gjøre; se tallvik --help</source>
        <translation>nothing to do; see tallvik --help</translation>
    </message>
    <message>
        <source>ukjent kolonne «%1»</source>
        <translation>unknown column “%1”</translation>
    </message>
    <message>
        <source>Tallvik kjører med %1; ingenting ble lagret</source>
        <translation>Tallvik is running with %1; nothing saved</translation>
    </message>
    <message>
        <source>kan ikke bruke mappen %1 (%2); ingenting ble lagret</source>
        <translation>cannot use the folder %1 (%2); nothing saved</translation>
    </message>
    <message>
        <source>Skriv ut øktene til en spiller: når, hvor lenge, poeng, K/D, nyeste først.</source>
        <translation>Print a player&apos;s play sessions: when, how long, score, K/D, newest first.</translation>
    </message>
    <message>
        <source>Skriv ut uken: spillerne etter poeng de siste sju døgnene.</source>
        <translation>Print the week: the players by score over the last seven days.</translation>
    </message>
    <message>
        <source>--report, --history, --career, --servers, --sessions og --week går ikke sammen; bruk én av dem</source>
        <translation>--report, --history, --career, --servers, --sessions and --week do not go together; use one of them</translation>
    </message>
    <message>
        <source>--week tar bare --format og --players</source>
        <translation>--week takes only --format and --players</translation>
    </message>
    <message>
        <source>--sessions tar bare --since, --format og --players</source>
        <translation>--sessions takes only --since, --format and --players</translation>
    </message>
</context>
<context>
    <name>TErrorReport</name>
    <message>
        <source>Feil i programmet &quot;Tallvik&quot;</source>
        <translation>Error in the program &quot;Tallvik&quot;</translation>
    </message>
</context>
<context>
    <name>TFavouriteAlerts</name>
    <message>
        <source>Favorittserveren %1 har nå %2 spillere</source>
        <translation>The favourite server %1 now has %2 players</translation>
    </message>
</context>
<context>
    <name>TFriendAlerts</name>
    <message>
        <source>%1 spiller nå på %2 (%3)</source>
        <translation>%1 is playing on %2 (%3)</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>Historikken er av: %1 kan ikke åpnes (%2).</source>
        <translation>History is off: %1 cannot be opened (%2).</translation>
    </message>
    <message>
        <source>Historikken er av: %1 er ingen database programmet kan lese.</source>
        <translation>History is off: %1 is not a database the program can read.</translation>
    </message>
    <message>
        <source>Historikken er av: %1 tilhører et annet program; den får være som den er.</source>
        <translation>History is off: %1 belongs to another program; it is left as it is.</translation>
    </message>
    <message>
        <source>Historikken er av: %1 er skrevet av en nyere Tallvik.</source>
        <translation>History is off: %1 was written by a newer Tallvik.</translation>
    </message>
    <message>
        <source>Historikken er av: %1 kan ikke skrives (%2).</source>
        <translation>History is off: %1 cannot be written (%2).</translation>
    </message>
    <message>
        <source>Historikken er av: %1 er skadet (%2); filen får være som den er.</source>
        <translation>History is off: %1 is damaged (%2); the file is left as it is.</translation>
    </message>
    <message>
        <source>Historikken er av: %1 svarte ikke i tide.</source>
        <translation>History is off: %1 did not answer in time.</translation>
    </message>
    <message>
        <source>Historikken er av: %1 kan ikke leses (%2).</source>
        <translation>History is off: %1 cannot be read (%2).</translation>
    </message>
    <message>
        <source>Historikken er av: %1 er ikke slik programmet laget den; filen får være som den er.</source>
        <translation>History is off: %1 is not as the program made it; the file is left as it is.</translation>
    </message>
    <message>
        <source>en fil fra en annen database ligger der; historikken blir der den er</source>
        <translation>a file of another database lies there; the history stays where it is</translation>
    </message>
    <message>
        <source>en annen database kom i veien</source>
        <translation>another database got in the way</translation>
    </message>
</context>
<context>
    <name>TListActions</name>
    <message>
        <source>Oppstart ved innlogging kunne ikke endres (%1).</source>
        <translation>Starting at login could not be changed (%1).</translation>
    </message>
</context>
<context>
    <name>TLiveListCache</name>
    <message>
        <source>Serverlisten kunne ikke hentes.</source>
        <translation>The server list could not be fetched.</translation>
    </message>
    <message>
        <source>Hentet %1</source>
        <translation>Fetched %1</translation>
    </message>
    <message>
        <source>Bare en del av listen kom.</source>
        <translation>Only part of the list came.</translation>
    </message>
    <message>
        <source>Den siste hentingen mislyktes; listen er %1 minutter gammel.</source>
        <translation>The last fetch failed; the list is %1 minutes old.</translation>
    </message>
</context>
<context>
    <name>TNetwork</name>
    <message>
        <source>EGEN</source>
        <translation>OWN</translation>
    </message>
    <message>
        <source>Egen server</source>
        <translation>Own server</translation>
    </message>
</context>
<context>
    <name>TNoticeBoard</name>
    <message>
        <source>%1 Det samme gjaldt én spiller til.</source>
        <translation>%1 The same went for one more player.</translation>
    </message>
    <message>
        <source>%1 Det samme gjaldt %2 spillere til.</source>
        <translation>%1 The same went for %2 more players.</translation>
    </message>
    <message>
        <source>Fant ingen spiller %1 på %2.</source>
        <translation>No player %1 was found on %2.</translation>
    </message>
</context>
<context>
    <name>TPHPData</name>
    <message>
        <source>Kan ikke hente statistikk: %1</source>
        <translation>Cannot fetch statistics: %1</translation>
    </message>
    <message>
        <source>Kan ikke hente statistikk: nettverket har ingen adresse</source>
        <translation>Cannot fetch statistics: the network has no address</translation>
    </message>
</context>
<context>
    <name>TPlayerPasses</name>
    <message>
        <source>Kunne ikke spørre %1 etter %2 (%3).</source>
        <translation>Could not ask %1 for %2 (%3).</translation>
    </message>
    <message>
        <source>Venter på %1 for å finne %2 (%3). Tallvik prøver igjen ved neste oppdatering og neste oppstart.</source>
        <translation>Waiting for %1 to find %2 (%3). Tallvik tries again at the next refresh and the next start.</translation>
    </message>
</context>
<context>
    <name>TServerTable</name>
    <message>
        <source>%1 servere, %2 spillere.</source>
        <translation>%1 servers, %2 players.</translation>
    </message>
    <message>
        <source>Viser %1 servere, %2 spillere.</source>
        <translation>Showing %1 servers, %2 players.</translation>
    </message>
</context>
<context>
    <name>TSettingsFile</name>
    <message>
        <source>%1 kan ikke leses som en innstillingsfil: %2. Filen blir ikke skrevet over.</source>
        <translation>%1 cannot be read as a settings file: %2. The file will not be written over.</translation>
    </message>
    <message>
        <source>den inneholder binære data</source>
        <translation>it holds binary data</translation>
    </message>
    <message>
        <source>linje %1 begynner en seksjon uten &quot;]&quot;</source>
        <translation>line %1 begins a section without &quot;]&quot;</translation>
    </message>
    <message>
        <source>den har ingen seksjon</source>
        <translation>it has no section</translation>
    </message>
</context>
<context>
    <name>TStatsReplies</name>
    <message>
        <source>Fant ingen statistikk for spiller %1.</source>
        <translation>No statistics were found for player %1.</translation>
    </message>
    <message>
        <source>Fant ingen statistikk for spiller %1 (%2).</source>
        <translation>No statistics were found for player %1 (%2).</translation>
    </message>
    <message>
        <source>Kunne ikke hente statistikken for spiller %1 (%2).</source>
        <translation>Could not fetch the statistics of player %1 (%2).</translation>
    </message>
</context>
<context>
    <name>TdlgHistorikk</name>
    <message>
        <source>Ingen</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>TimeTexts</name>
    <message>
        <source>man.</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>tir.</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>ons.</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>tor.</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>fre.</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>lør.</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>søn.</source>
        <translation>Sun</translation>
    </message>
</context>
<context>
    <name>TrayView</name>
    <message>
        <source>Følger Battlefield 2-spillerne dine fra systemfeltet</source>
        <translation>Follows your Battlefield 2 players from the tray</translation>
    </message>
    <message>
        <source>Tallvik – ingen venner spiller nå</source>
        <translation>Tallvik – no friends are playing now</translation>
    </message>
    <message>
        <source>Tallvik – 1 venn spiller nå</source>
        <translation>Tallvik – 1 friend is playing now</translation>
    </message>
    <message>
        <source>Tallvik – %1 venner spiller nå</source>
        <translation>Tallvik – %1 friends are playing now</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tallvik kjører allerede med %1.</source>
        <translation>Tallvik is already running with %1.</translation>
    </message>
    <message>
        <source>Tallvik kan ikke bruke mappen %1 (%2).</source>
        <translation>Tallvik cannot use the folder %1 (%2).</translation>
    </message>
    <message>
        <source>En ny start av Tallvik kan ikke vise dette vinduet (%1).</source>
        <translation>A second start of Tallvik cannot show this window (%1).</translation>
    </message>
</context>
<context>
    <name>tallvik::TCareerActions</name>
    <message>
        <source>Henter karrieren …</source>
        <translation>Fetching the career …</translation>
    </message>
    <message>
        <source>Vis</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>tallvik::TCareerTab</name>
    <message>
        <source>Grad nå</source>
        <translation>Rank now</translation>
    </message>
    <message>
        <source>Neste grad</source>
        <translation>Next rank</translation>
    </message>
    <message>
        <source>Poeng mot neste grad</source>
        <translation>Points towards the next rank</translation>
    </message>
    <message>
        <source>Merker</source>
        <translation>Badges</translation>
    </message>
    <message>
        <source>Medaljer</source>
        <translation>Medals</translation>
    </message>
    <message>
        <source>Bånd</source>
        <translation>Ribbons</translation>
    </message>
    <message>
        <source>Våpen å låse opp</source>
        <translation>Unlocks</translation>
    </message>
    <message>
        <source>Neste grad krever også: %1</source>
        <translation>The next rank also needs: %1</translation>
    </message>
    <message>
        <source>%1 av %2 valgt</source>
        <translation>%1 of %2 chosen</translation>
    </message>
    <message>
        <source>Ingen vunnet ennå.</source>
        <translation>None won yet.</translation>
    </message>
    <message>
        <source>Vunnet: %1</source>
        <translation>Won: %1</translation>
    </message>
</context>
<context>
    <name>tallvik::TGradientDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>tallvik::TListActions</name>
    <message>
        <source>Vil du slette spilleren?</source>
        <translation>Do you want to delete the player?</translation>
    </message>
    <message>
        <source>Historikken er ikke klar ennå.</source>
        <translation>The history is not ready yet.</translation>
    </message>
    <message>
        <source>Online status denne</source>
        <translation>Online status of this one</translation>
    </message>
    <message>
        <source>Oppdater alt denne</source>
        <translation>Refresh all of this one</translation>
    </message>
    <message>
        <source>Historikk…</source>
        <translation>History…</translation>
    </message>
    <message>
        <source>Oppdater</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Økter…</source>
        <translation>Sessions…</translation>
    </message>
</context>
<context>
    <name>tallvik::TMessageBar</name>
    <message>
        <source>Prøv igjen</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Lukk meldingen</source>
        <translation>Close the message</translation>
    </message>
    <message>
        <source>(og %1 til)</source>
        <translation>(and %1 more)</translation>
    </message>
    <message>
        <source>Vis alle meldingene</source>
        <translation>Show every message</translation>
    </message>
</context>
<context>
    <name>tallvik::TPlayerDetails</name>
    <message>
        <source>Vehicles</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>Fav.</source>
        <translation>Fav.</translation>
    </message>
    <message>
        <source>Historikk:</source>
        <translation>History:</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Misc.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Kills</source>
        <translation>Kills</translation>
    </message>
    <message>
        <source>Deaths</source>
        <translation>Deaths</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Road Kills</source>
        <translation>Road Kills</translation>
    </message>
    <message>
        <source>Armor:</source>
        <translation>Armor:</translation>
    </message>
    <message>
        <source>Aviator:</source>
        <translation>Aviator:</translation>
    </message>
    <message>
        <source>Air Defense:</source>
        <translation>Air Defense:</translation>
    </message>
    <message>
        <source>Helicopter:</source>
        <translation>Helicopter:</translation>
    </message>
    <message>
        <source>Transport:</source>
        <translation>Transport:</translation>
    </message>
    <message>
        <source>Ground Defense:</source>
        <translation>Ground Defense:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Averages:</source>
        <translation>Averages:</translation>
    </message>
    <message>
        <source>W/K</source>
        <translation>W/K</translation>
    </message>
    <message>
        <source>L/D</source>
        <translation>L/D</translation>
    </message>
    <message>
        <source>Wins / Kills</source>
        <translation>Wins / Kills</translation>
    </message>
    <message>
        <source>Losses / Deaths</source>
        <translation>Losses / Deaths</translation>
    </message>
    <message>
        <source>Army:</source>
        <translation>Army:</translation>
    </message>
    <message>
        <source>Weapon:</source>
        <translation>Weapon:</translation>
    </message>
    <message>
        <source>Vehicle:</source>
        <translation>Vehicle:</translation>
    </message>
    <message>
        <source>Kit:</source>
        <translation>Kit:</translation>
    </message>
    <message>
        <source>Map:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>Global:</source>
        <translation>Global:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Accuracy:</translation>
    </message>
    <message>
        <source>Kills / Deaths / Ratio:</source>
        <translation>Kills / Deaths / Ratio:</translation>
    </message>
    <message>
        <source>Kills / Deaths per round:</source>
        <translation>Kills / Deaths per round:</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Favorittarmé og -kit</source>
        <translation>Favourite army and kit</translation>
    </message>
    <message>
        <source>Favoritt</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <source>Endring siden forrige avslutt</source>
        <translation>Change since the last exit</translation>
    </message>
    <message>
        <source>Grad: %1</source>
        <translation>Rank: %1</translation>
    </message>
    <message>
        <source>Favoritt: %1</source>
        <translation>Favourite: %1</translation>
    </message>
    <message>
        <source>Land: %1</source>
        <translation>Country: %1</translation>
    </message>
    <message>
        <source>Karriere</source>
        <translation>Career</translation>
    </message>
    <message>
        <source>Økter…</source>
        <translation>Sessions…</translation>
    </message>
    <message>
        <source>Hva spilleren gjorde i hver økt: når, hvor lenge, poeng og K/D</source>
        <translation>What the player did in each session: when, how long, score and K/D</translation>
    </message>
</context>
<context>
    <name>tallvik::TPresenceActions</name>
    <message>
        <source>Battlefield 2 kunne ikke startes (%1).</source>
        <translation>Battlefield 2 could not be started (%1).</translation>
    </message>
    <message>
        <source>Bli med</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Vis</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Du følger ikke %1 lenger, så Tallvik blir ikke med på serveren.</source>
        <translation>You no longer follow %1, so Tallvik does not join the server.</translation>
    </message>
</context>
<context>
    <name>tallvik::TServerModel</name>
    <message>
        <source>Navn</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Spillere</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Kart</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Spillmodus</source>
        <translation>Game mode</translation>
    </message>
    <message>
        <source>Passord</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Venner</source>
        <translation>Friends</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Favorittserver</source>
        <translation>Favourite server</translation>
    </message>
    <message>
        <source>Ikke favoritt</source>
        <translation>Not a favourite</translation>
    </message>
    <message>
        <source>Favorittservere først</source>
        <translation>Favourite servers first</translation>
    </message>
</context>
<context>
    <name>tallvik::TServerWindow</name>
    <message>
        <source>Ikke tomme</source>
        <translation>Not empty</translation>
    </message>
    <message>
        <source>Ikke fulle</source>
        <translation>Not full</translation>
    </message>
    <message>
        <source>Uten passord</source>
        <translation>No password</translation>
    </message>
    <message>
        <source>Med venner</source>
        <translation>With friends</translation>
    </message>
    <message>
        <source>Servere</source>
        <translation>Servers</translation>
    </message>
    <message>
        <source>Søk i navn og kart</source>
        <translation>Search names and maps</translation>
    </message>
    <message>
        <source>Kart</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Spillmodus</source>
        <translation>Game mode</translation>
    </message>
    <message>
        <source>&amp;Oppdater</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>Henter serverlisten</source>
        <translation>Fetching the server list</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Navn</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Poeng</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Drap</source>
        <translation>Kills</translation>
    </message>
    <message>
        <source>Døde</source>
        <translation>Deaths</translation>
    </message>
    <message>
        <source>Lag</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Spillerne på serveren</source>
        <translation>The players on the server</translation>
    </message>
    <message>
        <source>★ &amp;Favoritt</source>
        <translation>★ &amp;Favourite</translation>
    </message>
    <message>
        <source>Stjernemerk serveren: favorittene står først</source>
        <translation>Star the server: favourites come first</translation>
    </message>
    <message>
        <source>&amp;Følg</source>
        <translation>F&amp;ollow</translation>
    </message>
    <message>
        <source>Legg spilleren til i listen din</source>
        <translation>Add the player to your list</translation>
    </message>
    <message>
        <source>&amp;Bli med</source>
        <translation>&amp;Join</translation>
    </message>
    <message>
        <source>Start Battlefield 2 på serveren</source>
        <translation>Start Battlefield 2 on the server</translation>
    </message>
    <message>
        <source>Alle kart</source>
        <translation>All maps</translation>
    </message>
    <message>
        <source>Alle spillmoduser</source>
        <translation>All game modes</translation>
    </message>
    <message>
        <source>Velg en server for å se spillerne.</source>
        <translation>Choose a server to see its players.</translation>
    </message>
    <message>
        <source>Spillere på %1</source>
        <translation>Players on %1</translation>
    </message>
    <message>
        <source>☆ Ikke &amp;favoritt</source>
        <translation>☆ Not a &amp;favourite</translation>
    </message>
    <message>
        <source> (bot)</source>
        <translation> (bot)</translation>
    </message>
    <message>
        <source>Du følger denne spilleren</source>
        <translation>You follow this player</translation>
    </message>
    <message>
        <source>Henter serverlisten …</source>
        <translation>Fetching the server list …</translation>
    </message>
    <message>
        <source>Hvilket nettverk spiller %1 på?</source>
        <translation>Which network does %1 play on?</translation>
    </message>
</context>
<context>
    <name>tallvik::TSessionActions</name>
    <message>
        <source>Vis økter</source>
        <translation>Show sessions</translation>
    </message>
</context>
<context>
    <name>tallvik::TToolStrip</name>
    <message>
        <source>IKKE lagre oppdatert statistikk ved avslutt</source>
        <translation>Do NOT save refreshed statistics at exit</translation>
    </message>
    <message>
        <source>Lagre oppdatert statistikk ved avslutt</source>
        <translation>Save refreshed statistics at exit</translation>
    </message>
    <message>
        <source>Legg til spiller</source>
        <translation>Add player</translation>
    </message>
    <message>
        <source>Slett spiller</source>
        <translation>Delete player</translation>
    </message>
    <message>
        <source>Oppdater alle</source>
        <translation>Refresh all</translation>
    </message>
    <message>
        <source>Angi spiller som skal vises ved oppstart</source>
        <translation>Choose the player shown at start-up</translation>
    </message>
    <message>
        <source>Oppdater online status for alle</source>
        <translation>Refresh the online status of all</translation>
    </message>
    <message>
        <source>Vis mer statistikk på %1</source>
        <translation>Show more statistics on %1</translation>
    </message>
    <message>
        <source>Historikk: tallene over tid</source>
        <translation>History: the figures over time</translation>
    </message>
    <message>
        <source>Nytt i siste versjon</source>
        <translation>New in the latest version</translation>
    </message>
    <message>
        <source>Til informasjon</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Let&apos;s play...</source>
        <translation>Let&apos;s play...</translation>
    </message>
    <message>
        <source>Oppsett: nettverk, online status og varsler</source>
        <translation>Setup: network, online status and alerts</translation>
    </message>
    <message>
        <source>Last ned siste versjon</source>
        <translation>Download the latest version</translation>
    </message>
    <message>
        <source>Spiller</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Oppdater</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Informasjon</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Let&apos;s play</source>
        <translation>Let&apos;s play</translation>
    </message>
    <message>
        <source>Oppsett</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Last ned</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Servere: alle servere og hvem som spiller der</source>
        <translation>Servers: every server and who plays there</translation>
    </message>
    <message>
        <source>Denne uken: hvem spilte mest de siste sju dagene</source>
        <translation>This week: who played most in the last seven days</translation>
    </message>
</context>
<context>
    <name>tallvik::TTray</name>
    <message>
        <source>Vis Tallvik</source>
        <translation>Show Tallvik</translation>
    </message>
    <message>
        <source>Oppdater alle</source>
        <translation>Refresh all</translation>
    </message>
    <message>
        <source>Avslutt</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Denne uken</source>
        <translation>This week</translation>
    </message>
</context>
<context>
    <name>tallvik::TdlgDenneUken</name>
    <message>
        <source>Denne uken</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>Poeng, spilletid og K/D er det spillerne vant i disse sju døgnene, fra oppdateringene i historikken. Dobbeltklikk en spiller for å se øktene.</source>
        <translation>Score, time played and K/D are what the players won in these seven days, from the refreshes in the history. Double-click a player to see the sessions.</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>tallvik::TdlgExcept</name>
    <message>
        <source>Vis &amp;detaljer</source>
        <translation>Show &amp;details</translation>
    </message>
    <message>
        <source>&amp;Lagre til fil</source>
        <translation>&amp;Save to file</translation>
    </message>
    <message>
        <source>&amp;Send feilen</source>
        <translation>S&amp;end the error</translation>
    </message>
    <message>
        <source>Skjul &amp;detaljer</source>
        <translation>Hide &amp;details</translation>
    </message>
    <message>
        <source>Log files (*.Log)</source>
        <translation>Log files (*.Log)</translation>
    </message>
    <message>
        <source>Rapporten ble ikke lagret: %1</source>
        <translation>The report was not saved: %1</translation>
    </message>
</context>
<context>
    <name>tallvik::TdlgHistorikk</name>
    <message>
        <source>Historikk</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Tall:</source>
        <translation>Figure:</translation>
    </message>
    <message>
        <source>og:</source>
        <translation>and:</translation>
    </message>
    <message>
        <source>Periode:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Lagre som CSV…</source>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <source>Lagre bilde…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Lagre som CSV</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>Kunne ikke lagre %1.</source>
        <translation>Could not save %1.</translation>
    </message>
    <message>
        <source>Lagre bilde</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Heltrukket: %1  ·  Stiplet: %2</source>
        <translation>Solid: %1  ·  Dashed: %2</translation>
    </message>
    <message>
        <source>Ingen historikk i denne perioden ennå.</source>
        <translation>No history in this period yet.</translation>
    </message>
    <message>
        <source>Historikken begynner nå: hver oppdatering legger til et punkt.</source>
        <translation>The history begins now: every refresh adds a point.</translation>
    </message>
    <message>
        <source>tallvik-historikk</source>
        <translation>tallvik-history</translation>
    </message>
</context>
<context>
    <name>tallvik::TdlgInnstillinger</name>
    <message>
        <source>&amp;Avbryt</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Brukernavn:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Passord:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>(ikke funnet)</source>
        <translation>(not found)</translation>
    </message>
</context>
<context>
    <name>tallvik::TdlgLeggTilSpiller</name>
    <message>
        <source>Legg til spiller(e).</source>
        <translation>Add player(s).</translation>
    </message>
    <message>
        <source>Oppgi NICK eller PID (PlayerID)</source>
        <translation>Enter NICK or PID (PlayerID)</translation>
    </message>
    <message>
        <source>(Flere skilles med komma)</source>
        <translation>(Separate several with commas)</translation>
    </message>
    <message>
        <source>Nettverket spillerne er på</source>
        <translation>The network the players are on</translation>
    </message>
    <message>
        <source>&amp;Avbryt</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>tallvik::TdlgNetwork</name>
    <message>
        <source>Følg spiller</source>
        <translation>Follow player</translation>
    </message>
    <message>
        <source>Nettverk</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>&amp;Avbryt</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>tallvik::TdlgNyheter</name>
    <message>
        <source>Nyheter </source>
        <translation>News </translation>
    </message>
</context>
<context>
    <name>tallvik::TdlgOkter</name>
    <message>
        <source>Økter</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Spiller:</source>
        <translation>Player:</translation>
    </message>
    <message>
        <source>Tidene er når online-sjekken så spilleren: «før» og «etter» betyr at Tallvik ikke så begynnelsen eller slutten. Tallene er forskjellen mellom oppdateringene rundt økten. «Spilte mellom» er spill sett bare mellom to oppdateringer.</source>
        <translation>The times are when the online check saw the player: &quot;before&quot; and &quot;after&quot; mean Tallvik did not see the start or the end. The figures are the difference between the refreshes around the session. &quot;Played between&quot; is play seen only between two refreshes.</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Økter – %1</source>
        <translation>Sessions – %1</translation>
    </message>
    <message>
        <source>Poeng/min</source>
        <translation>Score/min</translation>
    </message>
    <message>
        <source>K/D</source>
        <translation>K/D</translation>
    </message>
    <message>
        <source>Heltrukket: poeng per minutt  ·  Stiplet: K/D</source>
        <translation>Solid: score per minute  ·  Dashed: K/D</translation>
    </message>
    <message>
        <source>Ingen økter ennå. Tallvik ser økter når online-sjekken er på og programmet kjører mens spilleren spiller.</source>
        <translation>No sessions yet. Tallvik sees sessions when the online check is on and the program runs while the player plays.</translation>
    </message>
</context>
<context>
    <name>tallvik::TdlgOppsett</name>
    <message>
        <source>Oppsett</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Nettverk for nye spillere:</source>
        <translation>Network for new players:</translation>
    </message>
    <message>
        <source>Egen server, adresse:</source>
        <translation>Own server, address:</translation>
    </message>
    <message>
        <source>Navn: verdi | Navn: verdi</source>
        <translation>Name: value | Name: value</translation>
    </message>
    <message>
        <source>Egen server, hoder:</source>
        <translation>Own server, headers:</translation>
    </message>
    <message>
        <source>Serverlisten (alle servere)</source>
        <translation>The server list (all servers)</translation>
    </message>
    <message>
        <source>Servernettleseren (søk per spiller)</source>
        <translation>The server browser (a search per player)</translation>
    </message>
    <message>
        <source>Online status fra:</source>
        <translation>Online status from:</translation>
    </message>
    <message>
        <source>Av</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Sjekk online status hvert:</source>
        <translation>Check online status every:</translation>
    </message>
    <message>
        <source>Varsle når en venn begynner å spille</source>
        <translation>Tell me when a friend starts playing</translation>
    </message>
    <message>
        <source>Som systemet</source>
        <translation>As the system</translation>
    </message>
    <message>
        <source>Gjelder fra neste start</source>
        <translation>Takes effect at the next start</translation>
    </message>
    <message>
        <source>Språk:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>&amp;Avbryt</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Kjør videre i systemfeltet når vinduet lukkes</source>
        <translation>Keep running in the tray when the window is closed</translation>
    </message>
    <message>
        <source>Start i systemfeltet ved innlogging</source>
        <translation>Start in the tray at login</translation>
    </message>
    <message>
        <source>Passord:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source> spillere</source>
        <translation> players</translation>
    </message>
    <message>
        <source>Aldri</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Varsle når en favorittserver har minst så mange spillere</source>
        <translation>Alert when a favourite server has at least this many players</translation>
    </message>
    <message>
        <source>Varsle om favorittserver fra:</source>
        <translation>Favourite server alert from:</translation>
    </message>
    <message>
        <source>Spillet får brukernavn og passord som argumenter, så andre brukere på maskinen kan se dem i prosesslisten mens spillet kjører.</source>
        <translation>The game gets the user name and password as arguments, so other users of the machine can see them in the process list while the game runs.</translation>
    </message>
    <message>
        <source>Varsle når en venn slutter å spille, med økten</source>
        <translation>Alert when a friend stops playing, with the session</translation>
    </message>
</context>
<context>
    <name>tallvik::TdlgServerPassword</name>
    <message>
        <source>Passord til serveren</source>
        <translation>Server password</translation>
    </message>
    <message>
        <source>Serveren «%1» krever passord for å bli med.</source>
        <translation>The server “%1” needs a password to join.</translation>
    </message>
    <message>
        <source>Passord</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>&amp;Avbryt</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>tallvik::TdlgVelkommen</name>
    <message>
        <source>Velkommen til Tallvik</source>
        <translation>Welcome to Tallvik</translation>
    </message>
    <message>
        <source>Velkommen til Tallvik!</source>
        <translation>Welcome to Tallvik!</translation>
    </message>
    <message>
        <source>Tallvik følger deg og vennene dine i Battlefield 2. Hvilket nettverk spiller du på, og hva er nicket eller spiller-id-en din?</source>
        <translation>Tallvik follows you and your friends in Battlefield 2. Which network do you play on, and what is your nick or player id?</translation>
    </message>
    <message>
        <source>Nettverk:</source>
        <translation>Network:</translation>
    </message>
    <message>
        <source>Nick eller spiller-id</source>
        <translation>Nick or player id</translation>
    </message>
    <message>
        <source>Deg:</source>
        <translation>You:</translation>
    </message>
    <message>
        <source>&amp;Senere</source>
        <translation>&amp;Later</translation>
    </message>
    <message>
        <source>Adresse:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Navn: verdi | Navn: verdi</source>
        <translation>Name: value | Name: value</translation>
    </message>
    <message>
        <source>Hoder:</source>
        <translation>Headers:</translation>
    </message>
</context>
<context>
    <name>tallvik::TfrmDownload</name>
    <message>
        <source>Last ned siste...</source>
        <translation>Download the latest...</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tallvik::TlocTallvik</name>
    <message>
        <source>Oppdater valgt spiller</source>
        <translation>Refresh the chosen player</translation>
    </message>
    <message>
        <source>Avslutt</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Tallvik kjører videre i systemfeltet og sier fra når vennene dine begynner å spille. Velg «Avslutt» i menyen der for å avslutte.</source>
        <translation>Tallvik keeps running in the tray and tells you when your friends start playing. Choose “Quit” in its menu to end it.</translation>
    </message>
</context>
</TS>

// What the program asks of the desktop over the session bus, against stand-ins on a bus of the
// test's own: notifications (never waited for, markup escaped, actions where offered).
#include "platform/TInstanceLock.h"
#include "ui/TLanguage.h"
#include "ui/TNotifier.h"
#include "ui/TSingleInstance.h"

#include "PrivateSessionBus.h"

#include <QAbstractButton>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QtTest>

using namespace tallvik;

// A notification service that records what it is sent. It lives on the test's own thread, so
// while the program waits for it (a blocking call) it cannot answer: just like a stuck one.
class TFakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList capabilities;
    struct Received {
        QString title, body;
        QStringList actions;
        QVariantMap hints;
    };
    QList<Received> received;

public slots:
    QStringList GetCapabilities() { return capabilities; }
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int) {
        received.append({summary, body, actions, hints});
        return static_cast<uint>(received.size());
    }
    void CloseNotification(uint) {}
    QString GetServerInformation(QString&, QString&, QString&) { return "fake"; }

signals:
    void ActionInvoked(uint id, const QString& key);
    void NotificationClosed(uint id, uint reason);
};

class DesktopTest : public QObject {
    Q_OBJECT

private:
    test::TPrivateSessionBus bus;
    std::unique_ptr<TFakeNotifications> server;
    QDBusConnection serverBus{QString()};

    void Serve(const QStringList& capabilities) {
        server = std::make_unique<TFakeNotifications>();
        server->capabilities = capabilities;
        serverBus = QDBusConnection::connectToBus(bus.Address(), "fake-notifications");
        QVERIFY(serverBus.registerObject("/org/freedesktop/Notifications", server.get(),
                                         QDBusConnection::ExportAllSlots |
                                             QDBusConnection::ExportAllSignals));
        QVERIFY(serverBus.registerService("org.freedesktop.Notifications"));
    }
    void StopServing() {
        serverBus.unregisterService("org.freedesktop.Notifications");
        serverBus.unregisterObject("/org/freedesktop/Notifications");
        QDBusConnection::disconnectFromBus("fake-notifications");
        server.reset();
    }

private slots:
    void initTestCase() { QVERIFY2(bus.Start(), "no dbus-daemon"); }
    void cleanup() { StopServing(); }

    void aNotificationNeverWaitsAndItsMarkupStaysText() {
        Serve({"body", "body-markup", "actions"});
        TNotifier notifier;
        QElapsedTimer clock;
        clock.start();
        notifier.Notify({"Tallvik",
                         "<a href=\"http://x\">VIP</a> & <img src=file:///etc/x>",
                         {"join", "Bli med"}});
        notifier.Notify({"Tallvik", "second", {}});
        // Back before the service has seen anything: the window did not wait for it. (A
        // blocking call here would wait out its whole time-out, the service being unable to
        // answer while this thread waits.)
        QVERIFY(server->received.isEmpty());
        QVERIFY(clock.elapsed() < 5000);
        QTRY_COMPARE(server->received.size(), 2);
        QCOMPARE(server->received[0].body,
                 QString("&lt;a href=&quot;http://x&quot;&gt;VIP&lt;/a&gt; &amp; &lt;img "
                         "src=file:///etc/x&gt;"));
        QCOMPARE(server->received[0].actions, QStringList({"join", "Bli med"}));
        QCOMPARE(server->received[0].hints.value("desktop-entry").toString(), QString("tallvik"));
    }

    void aServiceWithoutMarkupOrActionsGetsPlainText() {
        Serve({"body"});
        TNotifier notifier;
        notifier.Notify({"Tallvik", "<b>Bob</b> & co", {"join", "Bli med"}});
        QTRY_COMPARE(server->received.size(), 1);
        QCOMPARE(server->received[0].body, QString("<b>Bob</b> & co"));
        QVERIFY(server->received[0].actions.isEmpty());
    }

    void anActionTheUserPicksComesBack() {
        Serve({"body", "actions"});
        TNotifier notifier;
        QString picked;
        notifier.Notify({"Tallvik", "Bob", {"join", "Bli med"}},
                        [&picked](const QString& key) { picked = key; });
        QTRY_COMPARE(server->received.size(), 1);
        QTest::qWait(100); // the id of the notice has come back
        emit server->ActionInvoked(1, "join");
        QTRY_COMPARE(picked, QString("join"));
    }

    void aSecondStartShowsTheRunningWindowAndEndsQuietly() {
        QTemporaryDir dir;
        platform::TInstanceLock held(dir.path().toStdString());
        QVERIFY(held.Held());
        int raised = 0;
        TSingleInstance running;
        QVERIFY(running.Listen(dir.path().toStdString(), [&raised] { ++raised; }));
        // Over the session bus, then (no bus) over the local socket.
        for (QString bus : {bus.Address(), QString("unix:path=/nonexistent/bus")}) {
            QProcess second;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("TALLVIK_DATA_DIR", dir.path());
            env.insert("QT_QPA_PLATFORM", "offscreen");
            env.insert("DBUS_SESSION_BUS_ADDRESS", bus);
            second.setProcessEnvironment(env);
            int before = raised;
            second.start(QString(TALLVIK_BIN_DIR) + "/tallvik", {});
            QVERIFY(second.waitForStarted());
            QTRY_COMPARE_WITH_TIMEOUT(raised, before + 1, 10000);
            if (second.state() != QProcess::NotRunning) {
                QVERIFY(second.waitForFinished(10000));
            }
            QCOMPARE(second.exitStatus(), QProcess::NormalExit);
            QCOMPARE(second.exitCode(), 0);
        }
        // Another folder's program is another program: nobody answers for it.
        QTemporaryDir other;
        QVERIFY(!TSingleInstance::RaiseRunning(other.path().toStdString(), 500));
    }

    void datesNumbersAndQtsOwnButtonsFollowTheLanguageInUse() {
        // A system whose C library knows no such locale: the forms still go with the language.
        for (const char* lang : {"C", "nb_NO.UTF-8", "en_GB.UTF-8"}) {
            qputenv("LANG", lang);
            qunsetenv("LC_ALL");
            qunsetenv("LC_MESSAGES");
            TLocale nb = LocaleForLanguage("nb", TLocale());
            QCOMPARE(QString::fromStdString(nb.shortDateFormat), QString("dd.MM.yyyy"));
            QCOMPARE(nb.decimalSeparator, ',');
            TLocale en = LocaleForLanguage("en", TLocale());
            QCOMPARE(en.decimalSeparator, '.');
            QVERIFY2(QString::fromStdString(en.shortDateFormat).startsWith("dd/MM"),
                     en.shortDateFormat.c_str());
        }
        qputenv("LANG", "en_US.UTF-8");
        QCOMPARE(QString::fromStdString(LocaleForLanguage("en", TLocale()).shortDateFormat),
                 QString("M/d/yy"));
        QVERIFY(QString::fromStdString(LocaleForLanguage("en", TLocale()).longTimeFormat)
                    .endsWith("AP"));
        qunsetenv("LANG");
        // Qt's own standard buttons in Norwegian, and back in English.
        InstallLanguage("nb");
        QMessageBox box(QMessageBox::Question, "Tallvik", "?", QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove('&'), QString("Ja"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove('&'), QString("Nei"));
        InstallLanguage("en");
        QMessageBox english(QMessageBox::Question, "Tallvik", "?",
                            QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(english.button(QMessageBox::Yes)->text().remove('&'), QString("Yes"));
        InstallLanguage("nb");
    }

    void withoutAServiceTheFallbackShowsIt() {
        TNotifier notifier;
        QString shown;
        notifier.SetFallback([&shown](const TDesktopNotice& notice) { shown = notice.body; });
        notifier.Notify({"Tallvik", "Bob", {}});
        QTRY_COMPARE(shown, QString("Bob"));
    }
};

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"

#include "keychainsecretstore.h"

#include <QEventLoop>
#include <QFileInfo>
#include <qt6keychain/keychain.h>
#include <QTimer>

namespace lw {

namespace {

// Never stored; reading it only shows whether the keyring answers. A lookup that finds
// nothing needs no unlock, so the probe does not ask for the keyring password.
const QString kProbeName = QStringLiteral("Lernwerk-Erreichbarkeit");

struct JobResult {
    QKeychain::Error error = QKeychain::OtherError;
    QString text;
    bool answered = false;
};

// Runs the job and waits for it, at most for the timeout. The job deletes itself once it
// finishes, also when nobody waits for it any more: deleting it earlier would pull the
// ground from under the keyring call still running.
JobResult runJob(QKeychain::Job* job, std::chrono::milliseconds timeout)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    JobResult result;
    QEventLoop loop;
    // The loop as context ends the connection when this function returns.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        result.answered = true;
        result.error = done->error();
        if (const auto* reader = qobject_cast<QKeychain::ReadPasswordJob*>(done))
            result.text = reader->textData();
        loop.quit();
    });
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    job->start();
    if (!result.answered)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return result;
}

// QtKeychain reaches the keyring over the session bus. Without an address for one, D-Bus
// would start a bus of its own for the display (autolaunch): a process started at every
// program start, on a bus no keyring listens on. The keyring then counts as unreachable
// at once.
bool sessionBusKnown()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace

KeychainSecretStore::KeychainSecretStore(const QString& service, std::chrono::milliseconds timeout)
    : m_service(service)
    , m_timeout(timeout)
{}

void KeychainSecretStore::note(bool succeeded)
{
    if (!succeeded && m_available != false)
        qWarning("The keyring cannot be reached; secrets are kept for this run only.");
    m_available = succeeded;
}

bool KeychainSecretStore::mayAsk()
{
    if (!m_available && !sessionBusKnown())
        note(false);
    return m_available != false;
}

bool KeychainSecretStore::available()
{
    if (!m_available)
        read(kProbeName);
    return m_available.value_or(false);
}

std::optional<QString> KeychainSecretStore::read(const QString& name)
{
    if (!mayAsk())
        return std::nullopt;
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(name);
    const JobResult result = runJob(job, m_timeout);
    const bool found = result.answered && result.error == QKeychain::NoError;
    note(found || (result.answered && result.error == QKeychain::EntryNotFound));
    if (!found)
        return std::nullopt;
    return result.text;
}

bool KeychainSecretStore::write(const QString& name, const QString& value)
{
    if (!mayAsk())
        return false;
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(name);
    job->setTextData(value);
    const JobResult result = runJob(job, m_timeout);
    const bool done = result.answered && result.error == QKeychain::NoError;
    note(done);
    return done;
}

bool KeychainSecretStore::remove(const QString& name)
{
    if (!mayAsk())
        return false;
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(name);
    const JobResult result = runJob(job, m_timeout);
    const bool done = result.answered && (result.error == QKeychain::NoError ||
                                          result.error == QKeychain::EntryNotFound);
    note(done);
    return done;
}

} // namespace lw

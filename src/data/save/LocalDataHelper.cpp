/*
 * Keeps the save records in one `RecordStore` and runs the registered handlers on them. A request
 * goes through `dispatch`, which runs its handler, and then through `complete`, which reports the
 * error or saves. Handlers, loads and writes raise `m_changeDepth`; a save asked for above depth
 * zero is only noted in `m_isSaveDue`, and a later save call at depth zero makes it. `initialize`
 * has to come first, since it registers the handlers and fills the store. A cloud restore goes
 * through the same load path with a new store.
 */
#include "data/save/LocalDataHelper.h"

#include "data/JsonHelper.h"
#include "data/save/RecordStore.h"
#include "engine/core/Log.h"
#include "framework/core/Logx.h"
#include "platform/Preferences.h"

namespace CorvaneHelper {
namespace {

/// Counts a change as under way for as long as it lives.
class ChangeScope {
public:
    // Binds to the counter itself, so scopes nest: two alive make it 2, and an exception takes
    // each one off again.
    explicit ChangeScope(int& depth) : m_depth(++depth) {}
    ~ChangeScope() { --m_depth; }
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;

private:
    int& m_depth;
};

} // namespace

LocalDataHelper::LocalDataHelper() : m_datas(std::make_unique<RecordStore>(Crypto::empty())) {}

// Defined here, where `RecordStore` is complete: `std::unique_ptr` cannot delete a type that the
// header only declares.
LocalDataHelper::~LocalDataHelper() = default;

void LocalDataHelper::initialize(const Crypto& crypto)
{
    initProtocols();
    loadDatas(std::make_unique<RecordStore>(crypto), eUnsaved::Deferred);
}

void LocalDataHelper::loadDatas(std::unique_ptr<RecordStore> store, eUnsaved unsaved)
{
    // Holds back the writes of `addRecord` and `saveUsedDatas` while the store is half filled;
    // `writeLoaded` then writes once.
    const ChangeScope scope(m_changeDepth);
    // Swapped in before `initDatas`, because `addRecord` works on `m_datas`. `store` now holds the
    // previous records for the way back.
    std::swap(m_datas, store);
    try {
        initDatas();
        m_datas->verifySubRecords();
        if (m_datas->hasUnsavedEntries())
            writeLoaded(unsaved);
    } catch (...) {
        // A write refused by `writeLoaded` ends here too. The previous store returns, and the
        // half-filled one is destroyed with `store`.
        std::swap(m_datas, store);
        throw;
    }
}

void LocalDataHelper::writeLoaded(eUnsaved unsaved)
{
    try {
        m_datas->writeUsed();
        // `m_whenStored` waits for the next save: nothing of it runs inside a load, which a throw would undo.
        m_isSaveWaiting = false;
    } catch (const platform::StorageError& failure) {
        if (unsaved == eUnsaved::Refused)
            throw;
        // What was read stands: a full disk is no reason to refuse the game.
        Log::error(std::string("Failed to save: ") + failure.what());
        m_isSaveWaiting = true;
        onSaveFailed();
    }
}

void LocalDataHelper::initDatas()
{
    m_datas->clear();
}

Ptr<LocalData> LocalDataHelper::addRecord(const std::string& dataName, int id, LocalData::Factory factory)
{
    Ptr<LocalData> record;
    {
        const ChangeScope scope(m_changeDepth);
        record = m_datas->add(dataName, id, factory);
        record->addSubDatas(*this);
    }
    // Above depth zero the write is left to the load or to a later save.
    if (m_changeDepth == 0 && m_datas->hasUnsavedEntries())
        writeUsedDatas();
    return record;
}

Ptr<LocalData> LocalDataHelper::getRecord(const std::string& dataName, LocalData::Factory factory)
{
    Logx::check(!dataName.empty(), "dataName is null or empty");
    return m_datas->get(dataName, factory);
}

bool LocalDataHelper::isExistData(const std::string& dataName) const
{
    return m_datas->isLoaded(dataName);
}

void LocalDataHelper::saveUsedDatas()
{
    // At depth zero this also clears an older due save, which the write below settles. The marks
    // go only after a successful write, so a failed one is tried again with the same records.
    m_isSaveDue = m_changeDepth > 0;
    if (!m_isSaveDue && writeUsedDatas())
        m_datas->clearMarks();
}

bool LocalDataHelper::writeUsedDatas()
{
    try {
        // A save asked for during the write only becomes due, so writes do not nest. The scope
        // ends before the callbacks below run.
        const ChangeScope scope(m_changeDepth);
        m_datas->writeUsed();
    } catch (const std::exception& failure) {
        // Past `Logx`, which a release build switches off.
        Log::error(std::string("Failed to save: ") + failure.what());
        m_isSaveWaiting = true;
        onSaveFailed();
        return false;
    }
    m_isSaveWaiting = false;
    // The queue is emptied first, so a callback may call `whenStored` without growing the vector
    // being walked.
    for (const std::function<void()>& stored : std::exchange(m_whenStored, {}))
        stored();
    return true;
}

void LocalDataHelper::whenStored(std::function<void()> stored)
{
    // `writeLoaded` clears the flag but leaves the queue, so a queue that is not empty also makes
    // newcomers wait. That keeps the callbacks in order.
    if (m_isSaveWaiting || !m_whenStored.empty())
        m_whenStored.push_back(std::move(stored));
    else
        stored();
}

void LocalDataHelper::setDailyReset()
{
    // Reaches loaded records only. Marking them used hands them to the next save; nothing is
    // written here.
    for (const Ptr<LocalData>& record : m_datas->loaded()) {
        record->setUsed(true);
        record->setDailyReset();
    }
}

void LocalDataHelper::onAppPause(bool isPaused)
{
    if (isPaused)
        saveUsedDatas();
}

void LocalDataHelper::onAppQuit()
{
    MonoSingleton::onAppQuit();
    saveUsedDatas();
}

std::string LocalDataHelper::getCloudData(const Crypto& crypto)
{
    return JsonHelper::toJson(m_datas->exportNodes(), crypto);
}

void LocalDataHelper::setCloudData(const std::string& data, const Crypto& crypto)
{
    // The new store takes over the present store's crypto, while `crypto` only opens the block. A
    // throw on these two lines comes before `m_datas` is replaced.
    auto restored = std::make_unique<RecordStore>(m_datas->crypto());
    restored->stageImport(JsonHelper::fromJson<PlayerPrefsNodes>(data, crypto), *m_datas);
    // A restore that is not stored would be undone by the next start, after the player has seen it.
    loadDatas(std::move(restored), eUnsaved::Refused);
}

void LocalDataHelper::initProtocols()
{
    m_protocols.clear();
}

void LocalDataHelper::addProtocol(int pid, const Protocol& protocol)
{
    // `emplace` does not overwrite, so the first handler registered for an id stays.
    if (!m_protocols.emplace(pid, protocol).second)
        Logx::error("Duplicated protocol id {0}", pid);
}

Ptr<const Res_LocalData> LocalDataHelper::dispatch(int pid, const std::type_info& requestType, const Req_LocalData& req)
{
    const auto found = m_protocols.find(pid);
    // The type has to match as well as the id, because `process` and `requestFields` cast the
    // request without a check.
    if (found == m_protocols.end() || *found->second.requestType != requestType) {
        Logx::error("Failed find protocol {0}", typeName(requestType));
        return nullptr;
    }
    // A copy, so a handler that changes `m_protocols` cannot leave it dangling.
    const Protocol protocol = found->second;
    if (Logx::isActive())
        Logx::trace("<color=red>{0} : {1}</color>", typeName(requestType), protocol.requestFields(req).toJson());

    Ptr<const Res_LocalData> res;
    {
        const ChangeScope scope(m_changeDepth);
        res = protocol.process(req);
    }
    // A save that the handler asked for is made even when it answered with an error or not at all.
    // Under an outer scope it is put off again.
    if (m_isSaveDue)
        saveUsedDatas();
    if (res)
        complete(pid, protocol, *res);
    return res;
}

void LocalDataHelper::complete(int pid, const Protocol& protocol, const Res_LocalData& res)
{
    if (Logx::isActive())
        Logx::trace("<color=lightblue>{0} : {1}</color>", typeName(typeid(res)), protocol.answerFields(res).toJson());

    // An error causes no save here; records that the handler fetched stay marked for the next one.
    if (!res.isSuccess()) {
        openErrorMsgBox(res.error(), res.errorArgs(), errorToText(res.error()));
    } else if (protocol.isSaveData) {
        saveUsedDatas();
        saveIosRestoreDatas(pid);
    } else if (Debugx::isActive()) {
        saveUsedDatas();
    }
    onAnswered(res);
}

void LocalDataHelper::request(const MultiPacketRequester& requester, const BatchCallback& callback)
{
    // Copied: an entry's callback may add to the batch.
    const std::vector<MultiPacketRequester::Buffer> buffers = requester.m_buffers;
    std::vector<Ptr<const Res_LocalData>> answers;
    bool allSuccess = true;
    for (const MultiPacketRequester::Buffer& send : buffers) {
        if (const Ptr<const Res_LocalData> res = send(*this)) {
            allSuccess = allSuccess && res->isSuccess();
            answers.push_back(res);
        }
    }
    // Missing answers are left out of `answers`, so the sizes tell: three requests with one
    // unanswered give 2 against 3, and no callback. One error among three answers still calls
    // back, with `allSuccess` false.
    if (callback && !answers.empty() && answers.size() == buffers.size())
        callback(allSuccess, answers);
}

Value LocalDataHelper::requestByFields(int pid, const Value& fields)
{
    const auto found = m_protocols.find(pid);
    if (found == m_protocols.end())
        return {};
    const Protocol protocol = found->second;
    const Ptr<const Res_LocalData> res = dispatch(pid, *protocol.requestType, *protocol.readRequest(fields));
    if (!res)
        return {};
    // An answer without `describe` gives an empty map here, so the result then holds `error`
    // alone.
    Value answer = protocol.answerFields(*res);
    answer.set("error", toValue(res->error()));
    return answer;
}

Value LocalDataHelper::getRequestFields(int pid) const
{
    const auto found = m_protocols.find(pid);
    if (found == m_protocols.end())
        return {};
    return found->second.requestFields(*found->second.readRequest(Value(Value::Map())));
}

void LocalDataHelper::withOneSave(const std::function<void()>& requests)
{
    {
        // Three saving requests in here only set `m_isSaveDue`, and the call after the scope
        // writes once. If `requests` throws, that call is skipped.
        const ChangeScope scope(m_changeDepth);
        requests();
    }
    saveUsedDatas();
}

std::string LocalDataHelper::errorToText(int error) const
{
    return std::to_string(error);
}

} // namespace CorvaneHelper

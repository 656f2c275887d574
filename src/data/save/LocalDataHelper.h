#pragma once

#include "data/Crypto.h"
#include "data/save/LocalData.h"
#include "data/save/LocalDataPacket.h"
#include "framework/core/Singleton.h"

namespace CorvaneHelper {

class MultiPacketRequester;
class RecordStore;

/// Owns the save records and answers requests at once, on the caller's stack, with the registered handlers.
class LocalDataHelper : public MonoSingleton<LocalDataHelper> {
public:
    using BatchCallback = std::function<void(bool allSuccess, const std::vector<Ptr<const Res_LocalData>>& answers)>;

    LocalDataHelper();
    ~LocalDataHelper() override;

    /// Registers the handlers, then loads or creates every record. Throws `DataError`, naming the record, when one
    /// is damaged; nothing is written then, or later.
    virtual void initialize(const Crypto& crypto);

    /// Loads the record if it is stored and creates it otherwise. Throws when it is loaded already.
    template <class DATA>
    Ptr<DATA> addData(const std::string& dataName, int id = 0)
    {
        return addRecord(dataName, id, LocalData::make<DATA>).template cast<DATA>();
    }
    /// Empty when it is neither loaded nor stored. Fetching marks the record for the next save, so never keep one.
    template <class DATA>
    Ptr<DATA> getData(const std::string& dataName)
    {
        return getRecord(dataName, LocalData::make<DATA>).template as<DATA>();
    }
    Ptr<LocalData> addRecord(const std::string& dataName, int id, LocalData::Factory factory);
    Ptr<LocalData> getRecord(const std::string& dataName, LocalData::Factory factory);
    /// Whether it is loaded; a stored record that nobody has fetched does not count.
    bool isExistData(const std::string& dataName) const;

    /// Writes the records used since the last save in one transaction. Inside a handler it waits for the handler's
    /// end. A failure is logged and leaves the records marked.
    void saveUsedDatas();
    /// Runs `stored` at once if the last save was written, and otherwise right after the next save that is: for
    /// what may only happen once the changes made so far are stored.
    void whenStored(std::function<void()> stored);
    void setDailyReset();

    /// Every record and stored sub-record, encrypted as one block.
    std::string getCloudData(const Crypto& crypto);
    /// Replaces every record. Throws, with nothing changed, when the block is damaged or cannot be stored.
    void setCloudData(const std::string& data, const Crypto& crypto);

    /// Registers `Handler` for the request that its `answer` takes. With `isSaveData`, a success is followed by a save.
    template <class Handler>
    void addProtocol(bool isSaveData)
    {
        addProtocol<Handler>(&Handler::answer, isSaveData);
    }

    /// The answer, after the error was shown or the save was made. Empty when the handler gave none.
    template <class Req>
    Ptr<const typename Req::Answer> request(const Req& req)
    {
        return std::static_pointer_cast<const typename Req::Answer>(dispatch(Req::pid, typeid(Req), req).shared());
    }
    /// Calls back before it returns, with errors too, unless the handler gave no answer.
    template <class Req, std::invocable<const typename Req::Answer&> Callback>
    void request(const Req& req, Callback&& callback)
    {
        const Ptr<const Res_LocalData> res = dispatch(Req::pid, typeid(Req), req);
        if constexpr (requires { callback.target_type(); }) {
            if (!callback)
                return;
        }
        if (res)
            callback(static_cast<const typename Req::Answer&>(*res));
    }
    /// `callback` runs only if there are requests and all of them were answered.
    void request(const MultiPacketRequester& requester, const BatchCallback& callback);

    /// For tools: sends the request of that id with these fields. Gives the answer's `error` and its fields, or null
    /// when there is no answer. Throws `DataError` for fields that the request does not have.
    Value requestByFields(int pid, const Value& fields);
    /// For tools: the fields of that request with their default values, or null when it has no handler.
    Value getRequestFields(int pid) const;
    /// For tools: the saves of all the requests that `requests` sends are put off until it returns.
    void withOneSave(const std::function<void()>& requests);

    virtual std::string errorToText(int error) const;

protected:
    /// An override calls this first, then `addData` for each record. It runs again after a cloud restore.
    virtual void initDatas();
    /// An override calls this first, then `addProtocol` for each handler.
    virtual void initProtocols();
    virtual void openErrorMsgBox(int /*error*/, const Res_LocalData::ErrorArgs& /*errorArgs*/,
                                 const std::string& /*errorText*/)
    {
    }
    /// After each save that a saving handler caused.
    virtual void saveIosRestoreDatas(int /*pid*/) {}
    /// For every answer, after the error box or the save and before the caller sees it.
    virtual void onAnswered(const Res_LocalData& /*res*/) {}
    /// After each save that could not be written, which the next save tries again.
    virtual void onSaveFailed() {}

    void onAppPause(bool isPaused) override;
    void onAppQuit() override;

private:
    struct Protocol {
        const std::type_info* requestType = nullptr;
        bool isSaveData = false;
        Ptr<const Res_LocalData> (*process)(const Req_LocalData&) = nullptr;
        Value (*requestFields)(const LocalDataPacket&) = nullptr;
        Value (*answerFields)(const LocalDataPacket&) = nullptr;
        Ptr<const Req_LocalData> (*readRequest)(const Value&) = nullptr;
    };

    template <class Handler, class Class, class Result, class Req>
    void addProtocol(Result (Class::*)(const Req&) const, bool isSaveData)
    {
        addProtocol<Handler>(static_cast<Result (Class::*)(const Req&)>(nullptr), isSaveData);
    }
    template <class Handler, class Class, class Result, class Req>
    void addProtocol(Result (Class::*)(const Req&), bool isSaveData)
    {
        using Res = typename Req::Answer;
        static_assert(std::same_as<Result, Res> || std::same_as<Result, std::optional<Res>>,
                      "a handler returns the answer that its request names");
        addProtocol(Req::pid,
                    {&typeid(Req), isSaveData, process<Handler, Req>, fieldsOf<Req>, fieldsOf<Res>, readRequest<Req>});
    }
    void addProtocol(int pid, const Protocol& protocol);

    template <class Handler, class Req>
    static Ptr<const Res_LocalData> process(const Req_LocalData& req)
    {
        using Res = typename Req::Answer;
        auto result = Handler().answer(static_cast<const Req&>(req));
        if constexpr (std::same_as<decltype(result), Res>)
            return makePtr<Res>(std::move(result));
        else
            return result ? makePtr<Res>(std::move(*result)) : nullptr;
    }

    template <class Packet>
    static Value fieldsOf(const LocalDataPacket& packet)
    {
        if constexpr (Described<Packet>)
            return engine::toValue(static_cast<const Packet&>(packet));
        else
            return Value(Value::Map());
    }

    template <class Req>
    static Ptr<const Req_LocalData> readRequest(const Value& fields)
    {
        const Ptr<Req> req = makePtr<Req>();
        if constexpr (Described<Req>)
            fromValue(fields, *req, ReadContext::eUnknownFields::Refuse);
        return req;
    }

    Ptr<const Res_LocalData> dispatch(int pid, const std::type_info& requestType, const Req_LocalData& req);
    void complete(int pid, const Protocol& protocol, const Res_LocalData& res);
    /// Whether a load that cannot be written for a full disk still stands, to be written by the next save.
    enum class eUnsaved { Deferred, Refused };

    /// Runs `initDatas` on `store`, which takes the place of the present one only if all goes well.
    void loadDatas(std::unique_ptr<RecordStore> store, eUnsaved unsaved);
    /// Writes what the load added or changed.
    void writeLoaded(eUnsaved unsaved);
    bool writeUsedDatas();

    std::unique_ptr<RecordStore> m_datas;
    std::unordered_map<int, Protocol> m_protocols;
    /// Handlers and loads under way. While there is one the records may hold half a change, so nothing is written.
    int m_changeDepth = 0;
    bool m_isSaveDue = false;
    /// Whether the last save failed, so that changes wait for the next one.
    bool m_isSaveWaiting = false;
    std::vector<std::function<void()>> m_whenStored;
};

/// Requests to be sent in order, as one batch.
class MultiPacketRequester {
public:
    template <class Req>
    MultiPacketRequester& add(Req req, std::function<void(const typename Req::Answer&)> callback = {})
    {
        m_buffers.push_back([req = std::move(req), callback = std::move(callback)](LocalDataHelper& dataHelper) {
            const auto res = dataHelper.request(req);
            if (res && callback)
                callback(*res);
            return Ptr<const Res_LocalData>(res);
        });
        return *this;
    }

    int bufferCount() const { return static_cast<int>(m_buffers.size()); }

private:
    friend class LocalDataHelper;

    using Buffer = std::function<Ptr<const Res_LocalData>(LocalDataHelper&)>;

    std::vector<Buffer> m_buffers;
};

} // namespace CorvaneHelper

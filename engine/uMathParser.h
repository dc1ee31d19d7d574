#pragma once

#include "common/uExceptions.h"
#include "common/uNumberText.h"
#include "engine/uCharacters.h"
#include "engine/uMathFunctions.h"
#include "engine/uVariableList.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EMathParserError : public EException
{
public:
    using EException::EException;
};

/// A built-in function, which has a Func, or a user's definition, which has Params and a Body.
struct TDynamicFunction
{
    std::string Name;
    std::vector<std::string> Params;
    std::string Body;
    TMathFunction Func = nullptr;
};

/// What the engine read, for display, oldest first: names as typed, numbers in display form, operators and
/// parentheses. After a failed line the parentheses need not balance.
using TTokenQueue = std::deque<std::string>;

/// The expression engine. It computes while it reads, by recursive descent with one character of lookahead:
///
///     Expression = [Term] {("+" | "-") ["-"] Term}
///     Term       = PowerChain {("*" | "/" | "%") ["-"] PowerChain}
///     PowerChain = Factor {"^" ["-"] Factor}
///     Factor     = "(" Expression ")" | Ident | Number
///     Ident      = Name ["=" Expression | "(" Arguments ")" | "(" Parameters ")" "=" Body]
///
/// Blanks are skipped everywhere, also inside numbers and names.
class TMathParser
{
public:
    TMathParser();
    /// Reports the tokens that nobody took to the diagnostic log.
    ~TMathParser();
    TMathParser(const TMathParser&) = delete;
    TMathParser& operator=(const TMathParser&) = delete;

    /// Evaluates as much of the text as is an expression, and stores the value in "Ans". A failure sets the flag of
    /// GetError and gives 0; if it lay inside a function, only that call gives 0. An empty text only clears the flag.
    Extended Evaluate(std::string_view Text);

    bool GetError() const { return FError; }
    /// The 1-based position of the first character left unread.
    std::size_t GetPosition() const { return FPos; }
    const std::vector<std::string>& GetVariables() const { return FVariables.Lines(); }
    /// The engine only adds to the queue; emptying it is up to its reader.
    TTokenQueue& GetTokens() { return FTokens; }

private:
    // Variables, functions, tokens and failures
    std::optional<Extended> GetVariable(std::string_view Name) const;
    void SetVariable(std::string_view Name, Extended Value);
    const TDynamicFunction* FindFunction(std::string_view Name) const;
    void AddFunction(std::string_view Name, TMathFunction Func);
    void AddDynamicFunction(TDynamicFunction Function);
    void PushToken(std::string Token);
    void PopToken();
    [[noreturn]] static void Error(std::string_view Message);
    [[noreturn]] void Expected(std::string_view What) const;

    // Characters, names and numbers
    char GetLook() const { return FLook; }
    bool LookIs(char C) const { return FLook == C; }
    bool AtStart() const { return FPos == 1; }
    bool AtEnd() const { return FPos > FText.size(); }
    void GetChar();
    void Match(char C);
    bool TryMatch(char C);
    void MatchUnshown(char C);
    std::string GetWhile(bool (*Belongs)(char));
    std::string GetName();
    Extended GetNum();
    Extended BinaryLiteral();
    std::string GetBinary();
    Extended HexLiteral();

    // The grammar
    Extended Calculate();
    Extended Expression();
    Extended SignedTerm();
    Extended Term();
    Extended PowerChain();
    Extended Factor();
    Extended Parenthesized();
    Extended Ident();
    Extended Assign(std::string_view Name);

    // Calls and definitions
    bool ListContinues();
    Extended Call(const TDynamicFunction& Function);
    static Extended EvaluateBody(const TDynamicFunction& Function, TArguments Arguments);
    void Define(std::string Name);

    TTokenQueue FTokens;
    bool FError = false;
    char FLook = EndOfText;
    std::string FText;
    std::size_t FPos = 0;
    int FDepth = 0;
    TVariableList FVariables;
    // A deque keeps the record of a call in place while its arguments define another function.
    std::deque<TDynamicFunction> FFunctions;
};

#include "engine/uMathParser.h"

#include "common/uFormat.h"
#include "common/uText.h"
#include "engine/uArithmetic.h"
#include "engine/uLiterals.h"
#include "logging/uLogClient.h"

#include <algorithm>
#include <numbers>
#include <utility>

namespace {

constexpr std::string_view AnswerName = "Ans";

// Far deeper than anyone writes, and far from the end of the stack, even with a function's body nested on top.
constexpr int MaxDepth = 500;

/// The name in apostrophes, with those inside it doubled.
std::string Quoted(std::string_view Name)
{
    std::string Result = "'";
    for (const char C : Name)
        Result.append(C == '\'' ? 2 : 1, C);
    return Result + '\'';
}

Extended Apply(char Operator, Extended Left, Extended Right)
{
    switch (Operator) {
    case '*':
        return Checked(Left * Right);
    case '/':
        return Divide(Left, Right);
    default:
        return Remainder(Left, Right);
    }
}

} // namespace

TMathParser::TMathParser()
{
    SetVariable("Pi", std::numbers::pi_v<Extended>);
    SetVariable("e", std::numbers::e_v<Extended>);
    for (const auto& [Name, Func] : BuiltInFunctions())
        AddFunction(Name, Func);
}

TMathParser::~TMathParser()
{
    if (!LogClient)
        return;
    try {
        for (const std::string& Token : FTokens)
            LogClient->SendString("Popping queue", Token);
    } catch (...) {
        // A destructor has nobody to tell, and a diagnostic is not worth ending the program for.
    }
}

Extended TMathParser::Evaluate(std::string_view Text)
{
    FError = false;
    if (Text.empty())
        return 0;

    FText = Text;
    FPos = 0;
    GetChar();
    Extended Value = 0;
    try {
        Value = Calculate();
    } catch (const std::exception&) {
        FError = true;
    }
    SetVariable(AnswerName, Value);
    return Value;
}

// ---- Variables, functions, tokens and failures ----

std::optional<Extended> TMathParser::GetVariable(std::string_view Name) const
{
    if (const auto Text = FVariables.Find(Name))
        return TextToNumber(*Text);
    return std::nullopt;
}

void TMathParser::SetVariable(std::string_view Name, Extended Value)
{
    FVariables.Set(Name, NumberToText(Value));
}

const TDynamicFunction* TMathParser::FindFunction(std::string_view Name) const
{
    const auto Found = std::ranges::find_if(FFunctions, [&](const auto& Entry) { return SameText(Entry.Name, Name); });
    return Found == FFunctions.end() ? nullptr : &*Found;
}

void TMathParser::AddFunction(std::string_view Name, TMathFunction Func)
{
    FFunctions.push_back({std::string(Name), {}, {}, Func});
}

void TMathParser::AddDynamicFunction(TDynamicFunction Function)
{
    FFunctions.push_back(std::move(Function));
}

void TMathParser::PushToken(std::string Token)
{
    FTokens.push_back(std::move(Token));
}

void TMathParser::PopToken()
{
    FTokens.pop_back();
}

void TMathParser::Error(std::string_view Message)
{
    throw EMathParserError(Format("Error: %s", {Message}));
}

void TMathParser::Expected(std::string_view What) const
{
    Error(Format(R"(Expected "%s" but found "%s")", {What, FLook}));
}

// ---- Characters, names and numbers ----

void TMathParser::GetChar()
{
    do {
        ++FPos;
        FLook = AtEnd() ? EndOfText : FText[FPos - 1];
    } while (LookIs(' '));
}

void TMathParser::Match(char C)
{
    if (!TryMatch(C))
        Error(Format(R"("%s" did not match expected "%s")", {FLook, C}));
}

bool TMathParser::TryMatch(char C)
{
    if (!LookIs(C))
        return false;
    GetChar();
    PushToken(std::string(1, C));
    return true;
}

/// For the prefix of a literal, which is shown as part of the literal's own token.
void TMathParser::MatchUnshown(char C)
{
    Match(C);
    PopToken();
}

std::string TMathParser::GetWhile(bool (*Belongs)(char))
{
    std::string Text;
    for (; Belongs(FLook); GetChar())
        Text += FLook;
    return Text;
}

std::string TMathParser::GetName()
{
    std::string Name = GetWhile(IsAlNum);
    PushToken(Name);
    return Name;
}

Extended TMathParser::GetNum()
{
    if (!IsDigit(FLook))
        Expected("<Number>");
    if (LookIs('0')) {
        MatchUnshown('0');
        if (LookIs('b'))
            return BinaryLiteral();
        if (LookIs('x') || LookIs('h'))
            return HexLiteral();
    }
    // A literal has "." for its decimal point in every region, as "," separates arguments.
    const std::string Digits = GetWhile(IsDigit);
    const Extended Value = Digits.empty() ? 0 : TextToNumber(Digits, ".");
    PushToken(FormatNumber(Value));
    return Value;
}

Extended TMathParser::BinaryLiteral()
{
    MatchUnshown('b');
    const std::string Digits = GetBinary();
    const Extended Value = BinToInt(Digits);
    PushToken("0b" + Digits);
    return Value;
}

std::string TMathParser::GetBinary()
{
    if (LookIs('('))
        return IntToBin(static_cast<std::int32_t>(Truncate(Parenthesized())), 16);
    return GetWhile(IsBinaryDigit);
}

Extended TMathParser::HexLiteral()
{
    const char Prefix = GetLook();
    MatchUnshown(Prefix);
    const std::string Digits = GetWhile(IsHexDigit);
    PushToken(Format("0%s%s", {Prefix, Digits}));
    return static_cast<Extended>(HexToInt(Digits));
}

// ---- The grammar ----

Extended TMathParser::Calculate()
{
    FDepth = 0;
    return Expression();
}

// Every kind of nesting comes back through this rule, so the depth is counted here.
Extended TMathParser::Expression()
{
    if (++FDepth > MaxDepth)
        Error("Expression is nested too deeply");

    Extended Value = 0;
    if (!IsOperator(FLook))
        Value = Term();
    else if (AtStart())
        Value = GetVariable(AnswerName).value_or(0);

    while (LookIs('+') || LookIs('-')) {
        const bool Subtracts = LookIs('-');
        const bool OpensLine = Subtracts && AtStart();
        if (OpensLine)
            PushToken("(");
        Match(GetLook());
        const Extended Operand = SignedTerm();
        if (OpensLine)
            PushToken(")");
        Value = Checked(Subtracts ? Value - Operand : Value + Operand);
    }
    --FDepth;
    return Value;
}

/// The term after a "+" or "-". One that has a sign of its own is shown in parentheses.
Extended TMathParser::SignedTerm()
{
    if (!LookIs('-'))
        return Term();
    PushToken("(");
    Match('-');
    const Extended Value = -Term();
    PushToken(")");
    return Value;
}

Extended TMathParser::Term()
{
    Extended Value = PowerChain();
    while (LookIs('*') || LookIs('/') || LookIs('%')) {
        const char Operator = GetLook();
        Match(Operator);
        const Extended Operand = TryMatch('-') ? -PowerChain() : PowerChain();
        Value = Apply(Operator, Value, Operand);
    }
    return Value;
}

Extended TMathParser::PowerChain()
{
    Extended Value = Factor();
    while (TryMatch('^'))
        Value = Power(Value, TryMatch('-') ? -Factor() : Factor());
    return Value;
}

Extended TMathParser::Factor()
{
    if (LookIs('('))
        return Parenthesized();
    return IsAlpha(FLook) ? Ident() : GetNum();
}

Extended TMathParser::Parenthesized()
{
    Match('(');
    const Extended Value = Expression();
    Match(')');
    return Value;
}

Extended TMathParser::Ident()
{
    std::string Name = GetName();
    // The old value is not read for an assignment, so one that no longer reads back can still be replaced.
    if (TryMatch('='))
        return Assign(Name);
    if (const auto Value = GetVariable(Name))
        return *Value;
    if (!TryMatch('('))
        Error("Undeclared identifier " + Quoted(Name));
    if (const TDynamicFunction* Function = FindFunction(Name))
        return Call(*Function);
    Define(std::move(Name));
    return 0;
}

Extended TMathParser::Assign(std::string_view Name)
{
    // Expression would read nothing and give 0, so that a slip such as "x == 3" would wipe the variable.
    if (IsOperator(FLook) && !LookIs('+') && !LookIs('-'))
        Expected("<Expression>");

    // The 0 of a failed call spoils the value, but only if that call is part of this right side.
    const bool FailedEarlier = std::exchange(FError, false);
    const Extended Value = Expression();
    if (!FError)
        SetVariable(Name, Value);
    FError = FError || FailedEarlier;
    return Value;
}

// ---- Calls and definitions ----

/// After an argument or a parameter: whether another follows. If not, the list's ")" has been read.
bool TMathParser::ListContinues()
{
    if (TryMatch(',') && !LookIs(')'))
        return true;
    Match(')');
    return false;
}

Extended TMathParser::Call(const TDynamicFunction& Function)
{
    std::vector<Extended> Arguments;
    do
        Arguments.push_back(Expression());
    while (ListContinues());

    try {
        return Function.Func ? Function.Func(Arguments) : EvaluateBody(Function, Arguments);
    } catch (const std::exception&) {
        FError = true;
        return 0;
    }
}

/// A fresh engine knows nothing of the caller's variables and functions, which also rules out recursion.
Extended TMathParser::EvaluateBody(const TDynamicFunction& Function, TArguments Arguments)
{
    if (Arguments.size() > Function.Params.size())
        Error("Too many arguments for " + Quoted(Function.Name));

    TMathParser Engine;
    // A parameter hides the constant of its name, also when it gets no argument.
    for (const std::string& Param : Function.Params)
        Engine.FVariables.Remove(Param);
    for (std::size_t Index = 0; Index < Arguments.size(); ++Index)
        Engine.SetVariable(Function.Params[Index], Arguments[Index]);
    const Extended Value = Engine.Evaluate(Function.Body);
    if (Engine.GetError() || !Engine.AtEnd())
        Error("Cannot evaluate the body of " + Quoted(Function.Name));
    return Value;
}

void TMathParser::Define(std::string Name)
{
    std::vector<std::string> Params;
    do
        Params.push_back(GetName());
    while (ListContinues());

    if (!TryMatch('='))
        Expected("= <Expression>");
    if (AtEnd())
        Expected("<Expression>");
    AddDynamicFunction({std::move(Name), std::move(Params), FText.substr(FPos - 1)});
    FPos = FText.size() + 1;
    FLook = EndOfText;
}
